// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "support/mainwindow.h"

#include "controls/tmemo.h"
#include "controls/tspinedit.h"
#include "support/codes.h"
#include "support/typing.h"

#include <QGuiApplication>
#include <QTest>

void MainWindowTest::SetUp()
{
    form = std::make_unique<devinor::window::TForm1>(codes);
    ui.emplace(*form);
    form->show();
    Activate();
}

void MainWindowTest::OpenHiding(std::string_view digits)
{
    form.reset();
    codes.Hide(digits);
    SetUp();
}

void MainWindowTest::Activate()
{
    form->activateWindow();
    // No Wayland client may activate itself: the compositor gives a new window the keyboard.
    if (QGuiApplication::platformName() == u"wayland")
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }));
    else
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void MainWindowTest::Propose(const devinor::rules::TCode &code)
{
    for (int k = 1; k <= 6; ++k)
        EditorOf(ui->Pion(k))->setText(QString::number(code[k]));
}

void MainWindowTest::Propose(std::string_view digits)
{
    Propose(Code(digits));
}

void MainWindowTest::Click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

QString MainWindowTest::RecordText() const
{
    return ui->Result->toPlainText();
}
