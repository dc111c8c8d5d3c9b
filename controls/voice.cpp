// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// What Voice does the same whichever way news travels; the rest is in voice_announcements.cpp
// or voice_descriptions.cpp, as the Qt built with has announcements or not.
#include "controls/voice.h"

#include <QEvent>
#include <QWidget>

namespace devinor::controls {

void Voice::Describe(QWidget *control, Description own, Restore restore)
{
    if (!owns.contains(control))
        connect(control, &QObject::destroyed, this, [this](QObject *gone) { owns.remove(gone); });
    owns.insert(control, std::move(own));
    if (restore == Restore::OnFocus)
        control->installEventFilter(this);
}

void Voice::RestoreOwn(QWidget *control)
{
    if (const auto own = owns.constFind(control); own != owns.cend())
        control->setAccessibleDescription((*own)());
}

bool Voice::eventFilter(QObject *watched, QEvent *event)
{
    // The change comes before the focus reaches screen readers, which then read it, and not
    // while the control is theirs to speak of.
    if (event->type() == QEvent::FocusIn)
        if (auto *control = qobject_cast<QWidget *>(watched))
            RestoreOwn(control);
    return QObject::eventFilter(watched, event);
}

} // namespace devinor::controls
