// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

namespace devinor::controls {

// Everything screen readers hear of a window's controls beyond their names and values: each
// control's own description, and news said on a control. News becomes the control's accessible
// description for a while, which screen readers read when the control takes the focus, and Orca
// speaks when it changes on the focused control; where screen readers hear news apart from
// descriptions (UI Automation's notifications on Windows), it is raised to them as well, at the
// same moments and in the same words. The control's own description comes back when asked for,
// or when it takes the focus, and that alone is news nowhere but where Orca sees it change.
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

    // Says news about control, which should have the focus. When the control's description
    // already reads so, it is cleared first, so that the same words are said again.
    void Say(QWidget *control, const QString &news);

    // Shows control's own description again; screen readers speak it only if it differs from
    // what the control's description read until now.
    void RestoreOwn(QWidget *control);

    // Shows control's own description again after a change of the control, as news: heard,
    // on every system, when it differs from what the description read until now, and replaced
    // by the next such news if not yet heard.
    void SayOwn(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QObject *, Description> owns;
};

} // namespace devinor::controls
