// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "support/heardnews.h"

#include <QAccessible>
#include <QWidget>

#include <utility>

namespace {
HeardNews *listening = nullptr;
QAccessible::UpdateHandler before = nullptr;
} // namespace

struct HeardNewsHandler
{
    static void Update(QAccessibleEvent *event)
    {
        if (listening)
            Record(event);
        // Passed on as it would have gone: to the handler installed before, or to the bridge.
        if (before) {
            before(event);
            return;
        }
        const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(current);
    }

    static void Record(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::TextInserted || event->type() == QAccessible::TextRemoved
            || event->type() == QAccessible::TextUpdated)
            ++listening->textChanges[event->object()];
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            listening->news.emplace_back(event->object(),
                                         static_cast<QAccessibleAnnouncementEvent *>(event)->message());
#else
        // Before announcements, news is a description that changes to other words: one set
        // again to what it read is not heard, and an empty one in between only lets the same
        // words be said again.
        if (event->type() == QAccessible::DescriptionChanged)
            if (auto *widget = qobject_cast<QWidget *>(event->object())) {
                const QString words = widget->accessibleDescription();
                if (std::exchange(listening->descriptions[widget], words) != words && !words.isEmpty())
                    listening->news.emplace_back(widget, words);
            }
#endif
    }
};

HeardNews::HeardNews()
{
    listening = this;
    before = QAccessible::installUpdateHandler(&HeardNewsHandler::Update);
}

HeardNews::~HeardNews()
{
    // A handler installed after this one (the game's, on its first window) stays in force.
    if (const auto current = QAccessible::installUpdateHandler(before); current != &HeardNewsHandler::Update)
        QAccessible::installUpdateHandler(current);
    listening = nullptr;
}

QStringList HeardNews::On(const QObject *control) const
{
    QStringList said;
    for (const auto &[on, words] : news)
        if (on == control)
            said << words;
    return said;
}

QString HeardNews::Now(const QObject *control) const
{
    const QStringList said = On(control);
    if (!said.isEmpty())
        return said.last();
    const auto *widget = qobject_cast<const QWidget *>(control);
    return widget ? widget->accessibleDescription() : QString();
}

void HeardNews::Clear()
{
    news.clear();
    descriptions.clear();
    textChanges.clear();
}
