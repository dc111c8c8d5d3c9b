// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// The bare window as a program of its own, the floor the Windows game's start-up is measured
// against under Wine.
#include "barewindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return application.exec();
}
