// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <cstdint>

namespace devinor::controls {

class ArrowButton;

// A one-line numeric field with up and down arrow buttons, whose text is the user's own.
// Its value is read from the text on demand and never rewrites it; the text is confined to
// the bounds only when the field loses the focus or is stepped, and only when the bounds
// differ (bounds 1..1 confine nothing).
class TSpinEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Why the text changed, as Changed tells it.
    enum class TextChange {
        Edited,    // typed, pasted, dropped, or set by the program or a screen reader
        Stepped,   // an arrow key or button stepped the value
        Corrected, // leaving the field brought the text within the bounds
    };

    explicit TSpinEdit(QWidget *parent = nullptr);

    // The text as a whole number, or MinValue when it is none.
    std::int32_t Value() const;
    // Writes v, brought within the bounds, as plain decimal.
    void SetValue(std::int64_t v);

    std::int32_t MinValue() const { return minValue; }
    std::int32_t MaxValue() const { return maxValue; }
    // Changes only the bounds; the text is neither tested nor changed.
    void SetRange(std::int32_t lo, std::int32_t hi);

    // Shows the field's text in the given colours, or, with invalid colours, in the palette's.
    void SetTint(const QColor &background, const QColor &text);

    // The names screen readers give the arrow buttons, in the window's language.
    void SetArrowNames(const QString &upName, const QString &downName);

    ArrowButton *UpButton() const { return up; }
    ArrowButton *DownButton() const { return down; }

signals:
    // A key or composed text was refused (with a beep): key is the refused key, Qt::Key_Return
    // or Qt::Key_Enter for those, 0 for composed text.
    void KeyRefused(int key);
    // The text changed, for the reason given; sent after QLineEdit::textChanged.
    void Changed(devinor::controls::TSpinEdit::TextChange why);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool Typeable(const QString &text) const;
    void StepBy(int delta);
    // The text of value v brought within the bounds, as plain decimal.
    QString TextOf(std::int64_t v) const;
    // Sets the text, telling Changed why.
    void SetText(const QString &text, TextChange why);

    TextChange changing = TextChange::Edited;
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;
    ArrowButton *up;
    ArrowButton *down;
};

} // namespace devinor::controls
