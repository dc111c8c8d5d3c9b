// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/showmessage.h"

#include "controls/applicationtitle.h"
#include "controls/framewatch.h"
#include "controls/voice.h"
#include "platform/framesettle.h"
#include "platform/platformnames.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

namespace devinor::controls {

namespace {
// A message box that centres its outer frame on its screen, whatever window is active. Its
// own frame is known only once the window manager has framed it; until then the frame of the
// window it belongs to stands in, as the same manager draws both alike, and the box is
// centred again each time its own frame reads otherwise. However it is dismissed, it is
// hidden once its last frame is answered (FrameSettle).
class CentredMessageBox : public QMessageBox
{
public:
    CentredMessageBox(const QString &caption, const QString &text, QWidget *owner)
        : QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, owner)
        // A busy window manager, or one just started, may frame the box seconds after it is
        // shown (KWin and openbox were seen to, with a build running beside them), and Qt may
        // read its frame window on the way, before it stands around the box: the box is centred
        // again on each new reading of its own frame or size, for ten seconds, the last one
        // holding.
        , frameWatch(new FrameWatch(this, [this] {
            Centre(false);
            return false;
        }, 10 * FrameWatch::LookCount))
        , frameSettle(new platform::FrameSettle(this, [this] { hide(); }))
    {
    }

    void setVisible(bool visible) override
    {
        if (!visible && !frameSettle->Settled())
            return;
        QMessageBox::setVisible(visible);
        if (!visible && hidden)
            platform::FrameSettle::WhenDestroyable(hidden, [loop = hidden] { loop->quit(); });
    }

    // Returns once the box may be destroyed: a dismissed box leaves its modal loop at once,
    // but is hidden only when its last frame is answered, and destroyed a little later still.
    void WaitHidden()
    {
        if (!isVisible())
            return;
        QEventLoop loop;
        hidden = &loop;
        loop.exec();
        hidden = nullptr;
    }

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::Show) {
            Centre(true);
            frameWatch->Start();
        } else if (event->type() == QEvent::WindowActivate) {
            // A window manager activates a window it has framed: a frame later than the
            // watch's looks is looked for again.
            if (pendingFrame && !frameWatch->Watching())
                frameWatch->Start();
            // Once the box has the keyboard, screen readers have named it: its text follows.
            if (!said) {
                said = true;
                SayMessage(this, text());
            }
        } else if (event->type() == QEvent::WindowStateChange) {
            // A state the desktop or the player chose is theirs: the box is not moved again.
            frameWatch->Stop();
        }
        return handled;
    }

private:
    void Centre(bool first)
    {
        if (!windowHandle())
            return;
        QMargins frame = DrawnFrame(*windowHandle());
        if (frame.isNull() && !first)
            return;
        pendingFrame = frame.isNull();
        if (pendingFrame && parentWidget() && parentWidget()->windowHandle())
            frame = DrawnFrame(*parentWidget()->windowHandle());
        // Centred again only when its frame or its size is new: the box may lay itself out
        // anew after it is first centred.
        if (!first && frame == centredWith && size() == centredSize)
            return;
        centredWith = frame;
        centredSize = size();
        QRect outer = geometry().marginsAdded(frame);
        outer.moveCenter(screen()->availableGeometry().center());
        // Placed by its client area, which needs no knowledge of the frame to stand right.
        setGeometry(outer.marginsRemoved(frame));
    }

    FrameWatch *frameWatch;
    platform::FrameSettle *frameSettle;
    QEventLoop *hidden = nullptr;
    bool pendingFrame = false;
    bool said = false;
    QMargins centredWith;
    QSize centredSize;
};

// The narrowest a message may be for its title bar to show the whole caption: the caption in
// the title bar's font, which desktops draw bold and often larger than the window's text, and
// room for the window's icon and its buttons (a close box, and on some desktops minimise and
// maximise, which a message does not ask for but a decoration may draw).
int CaptionWidth(const QString &caption)
{
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int button = title.height() + title.height() / 2;
    return title.horizontalAdvance(caption) * 5 / 4 + 5 * button;
}
} // namespace

void ShowMessage(QWidget *ownerWidget, const QString &text)
{
    // The owner may go while the box is up (the program ends with its window).
    const QPointer<QWidget> owner = ownerWidget;
    CentredMessageBox box(ApplicationTitle(), text, owner);
    // A title and a close box, as a message has; nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Wide enough for the title bar to show the caption whole, however short the text.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    box.WaitHidden();
    // Without a window manager nothing hands the keyboard back once the box is gone. A Wayland
    // compositor always does, and there Qt's activation reads the focus window's surface, which
    // the box that held it may have just given up: asking would crash the game.
    if (owner && owner->isVisible()
        && !platform::IsWaylandPlatform(QGuiApplication::platformName().toStdString()))
        owner->activateWindow();
}

} // namespace devinor::controls
