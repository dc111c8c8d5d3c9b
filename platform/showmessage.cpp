// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "platform/showmessage.h"

#include "platform/applicationtitle.h"
#include "platform/tform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace devinor::platform {

namespace {
// A message box that centres its outer frame on its screen, whatever window is active. Its
// own frame is known only once the window manager has framed it; until then the frame of the
// window it belongs to stands in, as the same manager draws both alike, and the box is
// centred again once if its own frame turns out otherwise. Qt learns of the frame from the
// window manager at no particular moment, so the box also looks again for a short while.
class CentredMessageBox : public QMessageBox
{
public:
    CentredMessageBox(const QString &caption, const QString &text, QWidget *owner)
        : QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, owner)
    {
        lookAgain.setInterval(25);
        connect(&lookAgain, &QTimer::timeout, this, [this] {
            Centre(false);
            if (!pendingFrame || ++looks >= 40)
                lookAgain.stop();
        });
    }

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::Show) {
            Centre(true);
            if (pendingFrame)
                lookAgain.start();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize
                   || event->type() == QEvent::WindowActivate)
            Centre(false);
        return handled;
    }

private:
    void Centre(bool first)
    {
        if (!windowHandle() || (!first && !pendingFrame))
            return;
        QMargins frame = windowHandle()->frameMargins();
        pendingFrame = frame.isNull();
        if (pendingFrame && parentWidget() && parentWidget()->windowHandle())
            frame = parentWidget()->windowHandle()->frameMargins();
        if (!first && frame == centredWith)
            return;
        centredWith = frame;
        QRect outer = geometry().marginsAdded(frame);
        outer.moveCenter(screen()->availableGeometry().center());
        // Placed by its client area, which needs no knowledge of the frame to stand right.
        setGeometry(outer.marginsRemoved(frame));
    }

    bool pendingFrame = false;
    QMargins centredWith;
    QTimer lookAgain;
    int looks = 0;
};
} // namespace

void ShowMessage(const QString &text)
{
    // The box belongs to the main window, so that desktops keep it over that window.
    const QPointer<QWidget> owner = TForm::MainForm();
    CentredMessageBox box(ApplicationTitle(), text, owner);
    // A title and a close box, as a message has; nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    // Without a window manager nothing hands the keyboard back once the box is gone.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace devinor::platform
