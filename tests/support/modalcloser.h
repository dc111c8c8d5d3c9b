// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

// Dismisses every modal window the code under test opens, the way a player would, and keeps
// what each showed. Create it before the action that opens them; it watches until destroyed.
class ModalCloser
{
public:
    enum class Dismiss { ClickOk, Enter, Escape };

    struct Seen
    {
        QString caption;
        QString text;
        QStringList buttons;
        bool hasIcon = false;
        bool applicationModal = false;
        bool labelWraps = false;
        QRect frame;
    };

    explicit ModalCloser(Dismiss how = Dismiss::ClickOk);
    ~ModalCloser();

    std::vector<Seen> seen;
    // Runs while a box is up, before it is dismissed: what the player could do meanwhile.
    std::function<void()> whileShown;

private:
    void Poll();

    Dismiss how;
    QTimer poll;
};
