#pragma once

#include <QPushButton>

// A push button that, while it has the focus, looks like the default button and is pressed
// by Enter as by the space bar; it is never a default button otherwise.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    TButton(const QString &caption, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
