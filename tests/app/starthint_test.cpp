// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/starthint.h"

#include <gtest/gtest.h>

#include <string>

using namespace devinor::app;

namespace {
// The hint as the player reads it: the cause, the variables, what to do.
std::string Hint(const std::string &cause, const std::string &variables)
{
    return "devinor: " + cause + " (" + variables
           + ") ; lancez le jeu depuis une session de bureau, ou nommez un affichage avec DISPLAY ou "
             "WAYLAND_DISPLAY.";
}
const std::string NoPlatform = "Qt n'a pu démarrer aucune plateforme";
} // namespace

TEST(StartHint, SaysWhatQtWasGivenEachVariableSetUnsetOrEmptyAndWhatToDoLast)
{
    const struct
    {
        StartEnvironment environment;
        std::string started, hint;
    } table[] = {
        {{},
         "",
         Hint(NoPlatform, "QT_QPA_PLATFORM non défini, DISPLAY non défini, WAYLAND_DISPLAY non défini")},
        {{"xcb", ":5", ""}, "", Hint(NoPlatform, "QT_QPA_PLATFORM=xcb, DISPLAY=:5, WAYLAND_DISPLAY vide")},
        {{"", std::nullopt, "wayland-1"},
         "",
         Hint(NoPlatform, "QT_QPA_PLATFORM vide, DISPLAY non défini, WAYLAND_DISPLAY=wayland-1")},
        {{"linuxfb:fb=/dev/fb9", ":0", std::nullopt},
         "linuxfb",
         Hint("la plateforme « linuxfb » de Qt n'a aucun écran",
              "QT_QPA_PLATFORM=linuxfb:fb=/dev/fb9, DISPLAY=:0, WAYLAND_DISPLAY non défini")},
    };
    for (const auto &row : table)
        EXPECT_EQ(StartHint(row.environment, row.started), row.hint);
}

TEST(StartHint, IsOneShortPrintableLineWhateverTheVariablesHold)
{
    const std::string hostile = "\x1b]0;title\a:0\n" + std::string(100000, 'x');
    const std::string line = StartHint({hostile,
                                        "\xc2\x9b"
                                        "6n \xff\r\nsecond",
                                        std::string(100000, 'w')},
                                       "x\ny");
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LT(line.size(), 1000u) << line;
    for (const char c : line)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line;
    EXPECT_EQ(line.find("\xc2\x9b"), std::string::npos) << line;
    EXPECT_NE(line.find("QT_QPA_PLATFORM=\\x1B]0;title\\x07:0"), std::string::npos) << line;
    EXPECT_NE(line.find("DISPLAY=\\xC2\\x9B6n \\xFF, "), std::string::npos) << line;
    EXPECT_NE(line.find("« x »"), std::string::npos) << line;
}

TEST(StartHint, PrintableKeepsTheFirstLineWholeCharactersAndEscapesTheRest)
{
    const std::string e = "\xc3\xa9"; // é, two bytes
    std::string hundredE;
    for (int i = 0; i < 100; ++i)
        hundredE += e;
    const struct
    {
        std::string value, printable;
    } table[] = {
        {"plain :0", "plain :0"},
        {"first\nsecond", "first"},
        {"ends with a return\r\n", "ends with a return"},
        {"\x1b[31mred\x07", "\\x1B[31mred\\x07"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7F"},
        {"c1 \xc2\x9b here", "c1 \\xC2\\x9B here"},
        {"caf" + e, "caf" + e},
        {"bad \xff byte", "bad \\xFF byte"},
        {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
        {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
        {"cut \xe2\x82", "cut \\xE2\\x82"},
        {std::string(200, 'x'), std::string(200, 'x')},
        {std::string(201, 'x'), std::string(200, 'x') + "…"},
        {hundredE + e, hundredE + "…"},
        {"x" + hundredE, ("x" + hundredE).substr(0, 199) + "…"},
        {std::string(199, 'x') + "\x01", std::string(199, 'x') + "…"},
    };
    for (const auto &row : table)
        EXPECT_EQ(Printable(row.value), row.printable) << row.value.substr(0, 40);
}
