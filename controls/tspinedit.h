// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

namespace devinor::controls {

// A spin box whose text is the user's own: the style draws its field and arrows, Qt steps it
// by the arrows, the keys and the wheel, and Qt's accessible spin box serves screen readers
// through its properties. Its value is read from the text on demand and never rewrites it;
// the text is confined to the bounds only when the box loses the focus or is stepped, and only
// when the bounds differ (bounds 1..1 confine nothing).
class TSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    // What Qt's accessible spin box reads and sets.
    Q_PROPERTY(qlonglong value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)
    Q_PROPERTY(int stepSize READ StepSize CONSTANT)

public:
    // Why the text changed, as Changed tells it.
    enum class TextChange {
        Edited,    // typed, pasted, dropped, or set by the program or a screen reader
        Stepped,   // an arrow, a key, the wheel or the context menu stepped the value
        Corrected, // leaving the box brought the text within the bounds
    };

    explicit TSpinEdit(QWidget *parent = nullptr);

    // The text as typed, pasted or set, line breaks included (text() shows them as spaces).
    QString Text() const;
    // The text as a whole number, or MinValue when it is none.
    std::int32_t Value() const;
    // Writes v, brought within the bounds, as plain decimal.
    void SetValue(std::int64_t v);

    // Changes only the bounds; the text is neither tested nor changed.
    void SetRange(std::int32_t lo, std::int32_t hi);

    // Shows the box's text in the given colours, or, with invalid colours, in the palette's.
    void SetTint(const QColor &background, const QColor &text);

    void stepBy(int steps) override;

signals:
    // A key or composed text was refused (with a beep): key is the refused key, Qt::Key_Return
    // or Qt::Key_Enter for those, 0 for composed text.
    void KeyRefused(int key);
    // The text changed, for the reason given.
    void Changed(devinor::controls::TSpinEdit::TextChange why);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    StepEnabled stepEnabled() const override;

private:
    std::int32_t MinValue() const { return minValue; }
    std::int32_t MaxValue() const { return maxValue; }
    static int StepSize() { return 1; }
    void FollowApplicationStyle();
    bool Typeable(const QString &text) const;
    // The text of value v brought within the bounds, as plain decimal.
    QString TextOf(std::int64_t v) const;
    // Sets the text, telling Changed why.
    void SetText(const QString &text, TextChange why);

    TextChange changing = TextChange::Edited;
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;
};

} // namespace devinor::controls
