// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "barewindow.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

// Lays out a form of stock Qt widgets at fixed pixel positions, with no layout to move them on
// resize; parents own and delete their children.
BareWindow::BareWindow()
{
    setWindowTitle(QStringLiteral("Devinor"));
    setGeometry(276, 117, 476, 480);
    auto *group = new QGroupBox(QStringLiteral("Votre propostion"), this);
    group->setGeometry(16, 8, 433, 129);
    const std::pair<const char *, int> buttons[] = {
        {"Validation", 11}, {"Quitter", 360}, {"Nouvelle partie", 216}, {"Abandon", 120}};
    for (const auto &[caption, left] : buttons)
        (new QPushButton(QString::fromUtf8(caption), group))->setGeometry(left, 80, 86, 25);
    for (int k = 0; k < 6; ++k) {
        auto *box = new QSpinBox(group);
        box->setRange(1, 7);
        // Left edges count from the group's own corner: k = 5 gives 368, so the last box ends at
        // 417, within the width of 433.
        box->setGeometry(8 + 72 * k, 32, 49, 26);
    }
    (new QPlainTextEdit(this))->setGeometry(16, 152, 433, 289);
}
