// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QObject;

// What screen readers are told of each control while it lives: the news raised on it, the way
// the Qt the game is built with carries news (an announcement from Qt 6.8 on, a change of the
// control's description before). It hears only while Qt's bridge is on (QAccessible::isActive),
// and hands every event on as it would have gone.
class HeardNews
{
public:
    HeardNews();
    ~HeardNews();
    HeardNews(const HeardNews &) = delete;
    HeardNews &operator=(const HeardNews &) = delete;

    // Each piece of news said on control, in order; the same words said again count again.
    QStringList On(const QObject *control) const;
    // What a screen reader has of control now: the last news said on it since this began, or,
    // with none, its description, which screen readers read when it takes the focus.
    QString Now(const QObject *control) const;
    // How many changes of control's text screen readers have been told of.
    int TextChanges(const QObject *control) const { return textChanges.value(control); }
    // Forgets the news and changes heard so far.
    void Clear();

private:
    friend struct HeardNewsHandler;
    std::vector<std::pair<const QObject *, QString>> news;
    // Each control's description as last seen, where news is told by a change of it.
    QHash<const QObject *, QString> descriptions;
    QHash<const QObject *, int> textChanges;
};
