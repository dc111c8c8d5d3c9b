// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/tspineditaccessible.h"

#include "controls/tspinedit.h"

#include <QFontMetrics>

namespace devinor::controls {

TSpinEditAccessible::TSpinEditAccessible(TSpinEdit *box)
    : QAccessibleWidget(box, QAccessible::SpinBox)
{}

QAccessibleInterface *TSpinEditAccessible::Create(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<TSpinEdit *>(object))
        return new TSpinEditAccessible(box);
    return nullptr;
}

TSpinEdit *TSpinEditAccessible::Box() const
{
    return static_cast<TSpinEdit *>(widget());
}

void *TSpinEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface *>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(type);
    }
}

QAccessible::State TSpinEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.focusable = true;
    return s;
}

QString TSpinEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Box()->text();
    return QAccessibleWidget::text(t);
}

QVariant TSpinEditAccessible::currentValue() const
{
    return Box()->Value();
}

void TSpinEditAccessible::setCurrentValue(const QVariant &value)
{
    Box()->SetValue(value.toLongLong());
}

QVariant TSpinEditAccessible::maximumValue() const
{
    return Box()->MaxValue();
}

QVariant TSpinEditAccessible::minimumValue() const
{
    return Box()->MinValue();
}

QVariant TSpinEditAccessible::minimumStepSize() const
{
    return 1;
}

void TSpinEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Box()->hasSelectedText()) {
        *startOffset = Box()->selectionStart();
        *endOffset = Box()->selectionEnd();
    }
}

int TSpinEditAccessible::selectionCount() const
{
    return Box()->hasSelectedText() ? 1 : 0;
}

void TSpinEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TSpinEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Box()->deselect();
}

void TSpinEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Box()->setSelection(startOffset, endOffset - startOffset);
}

int TSpinEditAccessible::cursorPosition() const
{
    return Box()->cursorPosition();
}

void TSpinEditAccessible::setCursorPosition(int position)
{
    Box()->setCursorPosition(position);
}

QString TSpinEditAccessible::text(int startOffset, int endOffset) const
{
    return Box()->text().mid(startOffset, endOffset - startOffset);
}

int TSpinEditAccessible::characterCount() const
{
    return static_cast<int>(Box()->text().size());
}

QRect TSpinEditAccessible::characterRect(int offset) const
{
    // The field shows its text from the left margin on one line.
    const QString text = Box()->text();
    const QFontMetrics metrics(Box()->font());
    const QRect contents = Box()->contentsRect();
    const int x =
        contents.left() + Box()->textMargins().left() + 2 + metrics.horizontalAdvance(text.left(offset));
    const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
    const QRect local(x, contents.top(), width, contents.height());
    return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
}

int TSpinEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
}

void TSpinEditAccessible::scrollToSubstring(int, int)
{
    // A spin edit's text is a few characters; it is always in view.
}

QString TSpinEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void TSpinEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TSpinEditAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TSpinEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Like a paste: what assistive tools write is not filtered as typing is.
    Box()->setText(Box()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace devinor::controls
