// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

namespace devinor::controls {

// Everything screen readers hear of a window's controls beyond their names and values: each
// control's own description, read when the control takes the focus, and news said on a control.
// How news travels is chosen once, by the Qt the game is built with:
// - Qt 6.8 and later raise it as an announcement (AT-SPI's announcement signal on Linux
//   desktops, a UI Automation notification on Windows): an outcome assertive, an echo of a
//   control's state polite. Descriptions hold each control's own description alone.
// - Older Qt has no announcements: news becomes the control's accessible description for a
//   while, which Orca speaks when it changes on the focused control, and on Windows it is
//   raised as a UI Automation notification as well, at the same moments and in the same words.
//   The control's own description comes back when asked for, or when it takes the focus.
// Nothing on screen changes.
class Voice : public QObject
{
    Q_OBJECT

public:
    // Where a control's own description comes from; asked each time it is shown.
    using Description = std::function<QString()>;
    // When the own description comes back after news: only when asked for, or also each time
    // the control takes the focus (before screen readers look at it).
    enum class Restore { WhenAsked, OnFocus };

    explicit Voice(QObject *parent = nullptr);

    // Gives control its own description, shown from the next RestoreOwn on (the control's
    // current description stays until then).
    void Describe(QWidget *control, Description own, Restore restore);

    // Says news about control, which should have the focus: the outcome of what the player did,
    // heard whole, the same words as often as they are said.
    void Say(QWidget *control, const QString &news);

    // Shows control's own description again, read when the control next takes the focus.
    void RestoreOwn(QWidget *control);

    // Shows control's own description again after a change of the control, as news: heard
    // when it differs from what the description read until now, and replaced by the next such
    // news if not yet heard.
    void SayOwn(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QObject *, Description> owns;
};

// Says the text of a message window just shown, where screen readers do not read it by
// themselves: with Qt 6.8 and later, Orca 48 names the window and its button, not its text.
void SayMessage(QWidget *message, const QString &text);

} // namespace devinor::controls
