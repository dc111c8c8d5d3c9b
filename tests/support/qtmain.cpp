// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Runs the GoogleTest suite inside a QApplication, as widgets need one, scaled as the game's,
// and ends as the game does: its display's connection brought to rest first.
#include "controls/tform.h"
#include "platform/displayexit.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) needs no platform at all.
    std::unique_ptr<QApplication> application;
    devinor::controls::TForm::KeepScalingToWholePixels();
    if (!testing::GTEST_FLAG(list_tests))
        application = std::make_unique<QApplication>(argc, argv);
    const int status = RUN_ALL_TESTS();
    if (application)
        devinor::platform::SettleDisplayBeforeExit();
    return status;
}
