// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace devinor::controls {

// A push button that, while it has the focus, looks like the default button and is pressed
// by Enter as by the space bar, once more at each auto-repeat of a held key; it is never a
// default button otherwise. The arrow keys move the focus to the next (Right, Down) or
// previous (Left, Up) control of the same parent in tab order, wrapping round within it.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    TButton(const QString &caption, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *NextSibling(bool forward) const;
};

} // namespace devinor::controls
