// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "support/modalcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

ModalCloser::ModalCloser(Dismiss how)
    : how(how)
{
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [this] { Poll(); });
    poll.start();
}

ModalCloser::~ModalCloser()
{
    poll.stop();
}

void ModalCloser::Poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    poll.stop(); // nothing re-enters while this box is handled

    Seen s;
    s.caption = modal->windowTitle();
    s.applicationModal = modal->windowModality() == Qt::ApplicationModal;
    s.frame = modal->frameGeometry();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        s.text = box->text();
        s.hasIcon = box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull();
        for (QAbstractButton *button : box->buttons())
            s.buttons << button->text();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            s.labelWraps = label->wordWrap();
    }
    seen.push_back(s);
    if (whileShown)
        whileShown();

    switch (how) {
    case Dismiss::ClickOk:
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && !box->buttons().isEmpty())
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        else
            modal->close();
        break;
    case Dismiss::Enter:
        QTest::keyClick(modal, Qt::Key_Return);
        break;
    case Dismiss::Escape:
        QTest::keyClick(modal, Qt::Key_Escape);
        break;
    }
    poll.start();
}
