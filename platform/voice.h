// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

namespace devinor::platform {

// Everything screen readers hear of a window's controls beyond their names and values: each
// control's own description, and news said on a control. Screen readers speak a change of the
// focused control's accessible description, so news is said by making it the description for a
// while; the control's own description comes back when asked for, or when it takes the focus.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QObject *, Description> owns;
};

} // namespace devinor::platform
