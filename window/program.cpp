// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "window/program.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <string_view>

// The program's images are compiled in; their registration has to be named outside any
// namespace.
static void InitResources()
{
    Q_INIT_RESOURCE(devinor);
}

namespace devinor::window {

const char *MissingDisplay()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view asked = platform ? platform : "";
    // Another platform (offscreen, a VNC server …) is Qt's to check.
    if (!asked.empty() && !asked.starts_with("xcb") && !asked.starts_with("wayland"))
        return nullptr;
    if (asked.starts_with("xcb") ? set("DISPLAY")
        : asked.starts_with("wayland") ? set("WAYLAND_DISPLAY")
                                       : set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return nullptr;
    return "devinor: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "start it from a desktop session.";
}

void SetUpApplication()
{
    InitResources();
    QGuiApplication::setDesktopFileName(QStringLiteral(DEVINOR_APP_ID));
    // The sizes a title bar and a task bar draw, at single and double density; each file is
    // decoded as it is added, so larger ones would only slow the start.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(DEVINOR_APP_ID), icon));

    // Qt's own texts (the editors' context menus) in the desktop's language, where Qt has a
    // translation for it; the game's texts are French whatever the language.
    auto *qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

} // namespace devinor::window
