// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <QToolButton>

namespace devinor::controls {

// One of a spin box's two arrow buttons. A press steps at once; held down, it steps again
// after 400 ms and then every 100 ms until released. It never takes the focus itself.
class ArrowButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int FirstRepeatMs = 400;
    static constexpr int RepeatMs = 100;

    ArrowButton(Qt::ArrowType arrow, QWidget *parent);

signals:
    // Emitted once on the press and once per repeat while held.
    void Stepped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Repeat();

    QTimer repeat;
};

} // namespace devinor::controls
