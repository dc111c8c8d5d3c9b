// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// News as a change of the control's accessible description, for a Qt without announcements
// (before 6.8), carried to screen readers by platform/screenreaders.h where Qt's bridge would
// not carry it right.
#include "controls/voice.h"

#include "platform/screenreaders.h"

#include <QAccessible>
#include <QWidget>

namespace devinor::controls {

namespace {
// The update handler installed before ours, if any, which receives every event we do not send.
// A static because Qt's handler is a bare function, with no object to hold it.
QAccessible::UpdateHandler previousHandler = nullptr;

// A change of a control's accessible description reaches screen readers with its text. Qt
// 6.4's AT-SPI bridge sends an object reference where the text belongs, and Orca then says
// nothing; SendDescriptionChange sends it right where it can. Everything else, and a
// description change it leaves, goes on as it would have: to the handler installed before
// ours, or, with none, the usual way to the bridge.
void UpdateAccessibility(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::DescriptionChanged && QAccessible::isActive()
        && platform::SendDescriptionChange(event))
        return;
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // Handing it to the bridge means no handler for a moment; whichever handler is in force
    // (ours, or one installed after ours that passed the event on) is put back.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}
} // namespace

Voice::Voice(QObject *parent)
    : QObject(parent)
{
    static const bool installed = [] {
        previousHandler = QAccessible::installUpdateHandler(&UpdateAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
}

void Voice::Say(QWidget *control, const QString &news)
{
    // When the control's description already reads so, it is cleared first, so that the same
    // words are said again.
    if (control->accessibleDescription() == news)
        control->setAccessibleDescription(QString());
    control->setAccessibleDescription(news);
}

void Voice::SayOwn(QWidget *control)
{
    const auto own = owns.constFind(control);
    if (own == owns.cend())
        return;
    control->setAccessibleDescription((*own)());
}

void SayMessage(QWidget *, const QString &)
{
    // Screen readers read the message as its window takes the focus.
}

} // namespace devinor::controls
