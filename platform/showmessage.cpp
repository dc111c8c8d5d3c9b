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
#include <QWindow>

namespace devinor::platform {

namespace {
// A message box that centres its outer frame on its screen, whatever window is active. Its
// own frame is known only once the window manager has framed it; until then the frame of the
// window it belongs to stands in, as the same manager draws both alike, and the box is
// centred again once if its own frame turns out otherwise.
class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::Show)
            Centre(true);
        else if (event->type() == QEvent::Move || event->type() == QEvent::Resize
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
};
} // namespace

void ShowMessage(const QString &text)
{
    // The box belongs to the main window, so that desktops keep it over that window.
    const QPointer<QWidget> owner = TForm::MainForm();
    CentredMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::NoButton, owner);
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
