// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/applicationtitle.h"

#include <gtest/gtest.h>

using namespace devinor::controls;

namespace {

TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstFullStopWithTheRestInLowerCase)
{
    const std::pair<const char *, const char *> cases[] = {
        {"DEVINOR.EXE", "Devinor"},
        {"C:/Jeux/DEVINOR.EXE", "Devinor"},
        {"/usr/games/Devinor", "Devinor"},
        {"build/devinor", "devinor"},
        {"dEVINOR.old.exe", "devinor"},
        {"/opt/ÉCOLE.exe", "École"},
        {".hidden", ""},
        {"", ""},
    };
    for (const auto &[file, title] : cases)
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(file)), QString::fromUtf8(title)) << file;
}

} // namespace
