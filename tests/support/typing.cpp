// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "support/typing.h"

#include <QTest>

void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        Qt::Key key = Qt::Key_unknown;
        if (u >= u'0' && u <= u'9')
            key = static_cast<Qt::Key>(Qt::Key_0 + (u - u'0'));
        else if (u >= u'a' && u <= u'z')
            key = static_cast<Qt::Key>(Qt::Key_A + (u - u'a'));
        else if (u >= 0x20 && u < 0x7f)
            key = static_cast<Qt::Key>(u);
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}
