// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>

// A record's lines as a screen reader reads them, line by line of its text: its paragraphs,
// the last counted only when it holds text (a final line break ends a line, it starts none).
inline int LineCount(const QPlainTextEdit &record)
{
    const QTextDocument *doc = record.document();
    return doc->blockCount() - (doc->lastBlock().length() == 1 ? 1 : 0);
}

// Line k of the record, or nothing when it has no line k.
inline QString Line(const QPlainTextEdit &record, int k)
{
    if (k < 0 || k >= LineCount(record))
        return {};
    return record.document()->findBlockByNumber(k).text();
}
