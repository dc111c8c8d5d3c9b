// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/voice.h"

#include "controls/screenreaders.h"

#include <QEvent>
#include <QWidget>

namespace devinor::controls {

Voice::Voice(QObject *parent)
    : QObject(parent)
{
}

void Voice::Describe(QWidget *control, Description own, Restore restore)
{
    if (!owns.contains(control))
        connect(control, &QObject::destroyed, this, [this](QObject *gone) { owns.remove(gone); });
    owns.insert(control, std::move(own));
    if (restore == Restore::OnFocus)
        control->installEventFilter(this);
}

void Voice::Say(QWidget *control, const QString &news)
{
    if (control->accessibleDescription() == news)
        control->setAccessibleDescription(QString());
    control->setAccessibleDescription(news);
    RaiseNews(control, news, NewsKind::Outcome);
}

void Voice::RestoreOwn(QWidget *control)
{
    if (const auto own = owns.constFind(control); own != owns.cend())
        control->setAccessibleDescription((*own)());
}

void Voice::SayOwn(QWidget *control)
{
    const auto own = owns.constFind(control);
    if (own == owns.cend())
        return;
    const QString words = (*own)();
    const bool changed = control->accessibleDescription() != words;
    control->setAccessibleDescription(words);
    if (changed)
        RaiseNews(control, words, NewsKind::Echo);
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
