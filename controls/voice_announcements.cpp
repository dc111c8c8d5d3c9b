// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// News as Qt's announcements (Qt 6.8 and later), which each platform's bridge raises the way
// its screen readers hear news: AT-SPI's announcement signal, UI Automation's notification.
#include "controls/voice.h"

#include <QAccessible>
#include <QWidget>

namespace devinor::controls {

namespace {
void Announce(QWidget *control, const QString &words, QAccessible::AnnouncementPoliteness politeness)
{
    QAccessibleAnnouncementEvent announcement(control, words);
    announcement.setPoliteness(politeness);
    QAccessible::updateAccessibility(&announcement);
}
} // namespace

Voice::Voice(QObject *parent)
    : QObject(parent)
{
}

void Voice::Say(QWidget *control, const QString &news)
{
    // An outcome is heard whole, neither dropped nor cut short by the next keystroke's echo.
    Announce(control, news, QAccessible::AnnouncementPoliteness::Assertive);
}

void Voice::SayOwn(QWidget *control)
{
    const auto own = owns.constFind(control);
    if (own == owns.cend())
        return;
    const QString words = (*own)();
    if (control->accessibleDescription() == words)
        return;
    control->setAccessibleDescription(words);
    // A control's state after each change waits for what is being said.
    Announce(control, words, QAccessible::AnnouncementPoliteness::Polite);
}

void SayMessage(QWidget *message, const QString &text)
{
    Announce(message, text, QAccessible::AnnouncementPoliteness::Assertive);
}

} // namespace devinor::controls
