// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The floor the game's start is held to: a Qt program with nothing of its own, its application
// object made as any Qt program makes it and one plain window shown, which a key closes (a test
// ends it as a player ends the game, from the keyboard, so that it says all it would say).
#include <QApplication>
#include <QWidget>

namespace {
class Window : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent *) override { close(); }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Window window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.show();
    return application.exec();
}
