// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "support/typing.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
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

QLineEdit *EditorOf(const QAbstractSpinBox *box)
{
    return box->findChild<QLineEdit *>();
}

QPoint ArrowOf(const QAbstractSpinBox *box, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box).center();
}

std::pair<int, int> BoundsOf(QAbstractSpinBox *box)
{
    QAccessibleValueInterface *value = QAccessible::queryAccessibleInterface(box)->valueInterface();
    return {value->minimumValue().toInt(), value->maximumValue().toInt()};
}
