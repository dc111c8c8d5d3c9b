// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/tspinedit.h"

#include "controls/beep.h"
#include "controls/keys.h"
#include "controls/wholenumber.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <limits>

namespace devinor::controls {

namespace {
// The application's style as a peg box wears it: its own frame, arrows and colours, and three
// things of the box's own, whatever the style:
// - a held arrow steps again after 400 ms, then every 100 ms (Qt's common style waits 500 ms,
//   then 150 ms);
// - the box keeps the size its window places it at, for the window's design to hold: a style
//   may resize a spin box as it polishes it (Qt 6.8's windows11 widens each to 88 pixels);
// - arrows that a style sets side by side (windows11 again) stand one above the other at the
//   box's right edge when side by side they would leave the text less room than two digits.
class PegBoxStyle : public QProxyStyle
{
public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        switch (hint) {
        case SH_SpinBox_ClickAutoRepeatThreshold:
            return 400;
        case SH_SpinBox_ClickAutoRepeatRate:
            return 100;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    void polish(QWidget *widget) override
    {
        const QSize placed = widget->size();
        QProxyStyle::polish(widget);
        widget->resize(placed);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        if (control != CC_SpinBox
            || (part != SC_SpinBoxUp && part != SC_SpinBoxDown && part != SC_SpinBoxEditField))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect up = QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget);
        const QRect down = QProxyStyle::subControlRect(control, option, SC_SpinBoxDown, widget);
        const QRect field = QProxyStyle::subControlRect(control, option, SC_SpinBoxEditField, widget);
        const bool sideBySide = !up.isEmpty() && !down.isEmpty() && up.top() == down.top();
        if (!sideBySide || field.width() >= 2 * option->fontMetrics.horizontalAdvance(u'0'))
            return part == SC_SpinBoxUp ? up : part == SC_SpinBoxDown ? down : field;
        const QRect column(std::max(up.right(), down.right()) - up.width() + 1, up.top(), up.width(),
                           up.height());
        switch (part) {
        case SC_SpinBoxUp:
            return column.adjusted(0, 0, 0, -(column.height() - column.height() / 2));
        case SC_SpinBoxDown:
            return column.adjusted(0, column.height() / 2, 0, 0);
        default:
            return QRect(field.topLeft(), QPoint(column.left() - 1, field.bottom()));
        }
    }
};
} // namespace

TSpinEdit::TSpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    FollowApplicationStyle();
    // Text dragged onto the box is taken as a paste is.
    lineEdit()->setAcceptDrops(true);
    // Screen readers hear the value change whichever way the text changed; then the change is
    // told with its reason. The arrows are redrawn, enabled as stepping would change the text.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, Value());
            QAccessible::updateAccessibility(&event);
        }
        update();
        emit Changed(changing);
    });
}

void TSpinEdit::FollowApplicationStyle()
{
    // A style of the box's own, made afresh whenever the desktop's palette changes: a style
    // reads the light or dark scheme as it is made (Qt's windows11 style among them).
    QStyle *previous = style() == QApplication::style() ? nullptr : style();
    auto *own = new PegBoxStyle(QApplication::style()->name());
    own->setParent(this);
    setStyle(own);
    delete previous;
}

QString TSpinEdit::Text() const
{
    return lineEdit()->text();
}

std::int32_t TSpinEdit::Value() const
{
    return ParseWholeNumber(Text()).value_or(minValue);
}

void TSpinEdit::SetValue(std::int64_t v)
{
    lineEdit()->setText(TextOf(v));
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
    lineEdit()->setText(text);
    changing = outer;
}

void TSpinEdit::SetRange(std::int32_t lo, std::int32_t hi)
{
    minValue = lo;
    maxValue = hi;
    update();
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

void TSpinEdit::stepBy(int steps)
{
    SetText(TextOf(std::int64_t{Value()} + steps), TextChange::Stepped);
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this))
        selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // An arrow is enabled where stepping changes the text: not past a bound it stands at.
    StepEnabled enabled = StepNone;
    if (TextOf(std::int64_t{Value()} + 1) != Text())
        enabled |= StepUpEnabled;
    if (TextOf(std::int64_t{Value()} - 1) != Text())
        enabled |= StepDownEnabled;
    return enabled;
}

bool TSpinEdit::Typeable(const QString &text) const
{
    const QString separator = locale().decimalPoint();
    const QChar decimalPoint = separator.isEmpty() ? QChar(u'.') : separator.front();
    return std::all_of(text.begin(), text.end(),
                       [decimalPoint](QChar c) { return AcceptsTypedCharacter(c, decimalPoint); });
}

bool TSpinEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        FollowApplicationStyle();
    // Composed text is typing too, held to the same characters.
    if (event->type() == QEvent::InputMethod) {
        const auto *composed = static_cast<QInputMethodEvent *>(event);
        if (!Typeable(composed->commitString())) {
            Beep();
            QInputMethodEvent withoutCommit(composed->preeditString(), composed->attributes());
            QCoreApplication::sendEvent(lineEdit(), &withoutCommit);
            emit KeyRefused(0);
            return true;
        }
    }
    return QAbstractSpinBox::event(event);
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    // The stepping keys type nothing, so they pass to Qt's spin box as any command does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || !Typeable(TypedText(*event))) {
        Beep();
        event->accept();
        emit KeyRefused(event->key());
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    // Only a move to another control confines the text: the box's own context menu, or
    // another window taking the keyboard, leaves the focus with the box.
    const bool leftForAnotherControl =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (const QString after = TextAfterLeaving(Text(), minValue, maxValue);
        leftForAnotherControl && after != Text())
        SetText(after, TextChange::Corrected);
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace devinor::controls
