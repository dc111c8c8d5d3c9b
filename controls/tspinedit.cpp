// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/tspinedit.h"

#include "controls/arrowbutton.h"
#include "controls/beep.h"
#include "controls/keys.h"
#include "controls/wholenumber.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace devinor::controls {

TSpinEdit::TSpinEdit(QWidget *parent)
    : QLineEdit(parent)
    , up(new ArrowButton(Qt::UpArrow, this))
    , down(new ArrowButton(Qt::DownArrow, this))
{
    // Screen readers hear the value change whichever way the text changed; then the change
    // is told with its reason.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, Value());
            QAccessible::updateAccessibility(&event);
        }
        emit Changed(changing);
    });

    // Pressing an arrow moves the focus into the field first, then steps.
    const auto stepFrom = [this](ArrowButton *button, int delta) {
        connect(button, &ArrowButton::Stepped, this, [this, delta] {
            if (!hasFocus())
                setFocus(Qt::MouseFocusReason);
            StepBy(delta);
        });
    };
    stepFrom(up, +1);
    stepFrom(down, -1);
}

std::int32_t TSpinEdit::Value() const
{
    return ParseWholeNumber(text()).value_or(minValue);
}

void TSpinEdit::SetValue(std::int64_t v)
{
    setText(TextOf(v));
}

QString TSpinEdit::TextOf(std::int64_t v) const
{
    // A value past the 32-bit range (a step with equal bounds) stops at its end, never wraps.
    return QString::number(std::clamp<std::int64_t>(ConfinedTo(v, minValue, maxValue),
                                                    std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
}

void TSpinEdit::SetText(const QString &text, TextChange why)
{
    const TextChange outer = changing;
    changing = why;
    setText(text);
    changing = outer;
}

void TSpinEdit::SetRange(std::int32_t lo, std::int32_t hi)
{
    minValue = lo;
    maxValue = hi;
}

void TSpinEdit::SetTint(const QColor &background, const QColor &text)
{
    if (!background.isValid()) {
        setPalette(QPalette()); // back to the desktop's colours, following them again
        return;
    }
    QPalette tinted = palette();
    tinted.setColor(QPalette::Base, background);
    tinted.setColor(QPalette::Text, text);
    setPalette(tinted);
}

void TSpinEdit::SetArrowNames(const QString &upName, const QString &downName)
{
    up->setAccessibleName(upName);
    down->setAccessibleName(downName);
}

void TSpinEdit::StepBy(int delta)
{
    SetText(TextOf(std::int64_t{Value()} + delta), TextChange::Stepped);
}

bool TSpinEdit::Typeable(const QString &text) const
{
    const QString separator = locale().decimalPoint();
    const QChar decimalPoint = separator.isEmpty() ? QChar(u'.') : separator.front();
    return std::all_of(text.begin(), text.end(),
                       [decimalPoint](QChar c) { return AcceptsTypedCharacter(c, decimalPoint); });
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        StepBy(event->key() == Qt::Key_Up ? +1 : -1);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Beep();
        event->accept();
        emit KeyRefused(event->key());
        return;
    default:
        break;
    }
    if (!Typeable(TypedText(*event))) {
        Beep();
        event->accept();
        emit KeyRefused(event->key());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed text is typing too, held to the same characters.
    if (!Typeable(event->commitString())) {
        Beep();
        QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&withoutCommit);
        emit KeyRefused(0);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    // Only a move to another control confines the text: the field's own context menu, or
    // another window taking the keyboard, leaves the focus with the field.
    const bool leftForAnotherControl =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (const QString after = TextAfterLeaving(text(), minValue, maxValue);
        leftForAnotherControl && after != text())
        SetText(after, TextChange::Corrected);
    QLineEdit::focusOutEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // The arrows stand stacked inside the field's right edge; the text stops short of them.
    const int buttonWidth = std::max(11, height() * 3 / 5);
    const int frame = 2;
    const int inner = height() - 2 * frame;
    up->setGeometry(width() - frame - buttonWidth, frame, buttonWidth, inner / 2);
    down->setGeometry(width() - frame - buttonWidth, frame + inner / 2, buttonWidth, inner - inner / 2);
    setTextMargins(0, 0, buttonWidth, 0);
}

} // namespace devinor::controls
