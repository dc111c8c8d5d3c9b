// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "window/program.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <unistd.h>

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
    if (asked.starts_with("xcb")       ? set("DISPLAY")
        : asked.starts_with("wayland") ? set("WAYLAND_DISPLAY")
                                       : set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return nullptr;
    return "devinor: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "start it from a desktop session.";
}

namespace {
// Qt's messages while the display is being opened, to be given their usual way once it is.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler usualHandler = nullptr;
std::vector<HeldMessage> held;
// What the libraries beneath Qt write straight to the standard error meanwhile (Xlib's word on
// a refused connection, GTK's warnings), kept in a temporary file, and the real standard error.
std::FILE *libraryOutput = nullptr;
int standardError = -1;

void HoldOrSayWhy(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt gives up on its platform, the only fatal error making the application object
        // can meet: no display could be opened.
        const auto value = [](const char *name) {
            const char *v = std::getenv(name);
            return v && *v ? v : "unset";
        };
        dprintf(standardError >= 0 ? standardError : STDERR_FILENO,
                "devinor: no display could be opened (DISPLAY=%s, WAYLAND_DISPLAY=%s): it is not "
                "running, not reachable or refuses the connection; start it from a desktop session.\n",
                value("DISPLAY"), value("WAYLAND_DISPLAY"));
        std::_Exit(1);
    }
    held.push_back({type, context.category, text});
}
} // namespace

void ExpectDisplayToOpen()
{
    usualHandler = qInstallMessageHandler(&HoldOrSayWhy);
    std::fflush(stderr);
    standardError = dup(STDERR_FILENO);
    libraryOutput = standardError >= 0 ? std::tmpfile() : nullptr;
    if (libraryOutput)
        dup2(fileno(libraryOutput), STDERR_FILENO);
}

void DisplayOpened()
{
    std::fflush(stderr);
    if (standardError >= 0) {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
        standardError = -1;
    }
    if (libraryOutput) {
        std::rewind(libraryOutput);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, libraryOutput)) > 0;)
            std::fwrite(buffer, 1, n, stderr);
        std::fclose(libraryOutput);
        libraryOutput = nullptr;
    }
    qInstallMessageHandler(usualHandler);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        usualHandler(message.type, context, message.text);
    }
    held.clear();
    held.shrink_to_fit();
}

void KeepGtkOffTheAccessibilityBus()
{
    // GTK's documented switch: with NO_AT_BRIDGE set, it does not load its AT-SPI bridge. The
    // game starts no program, so nothing else inherits it.
    setenv("NO_AT_BRIDGE", "1", 1);
}

void SetUpApplication()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(DEVINOR_APP_ID));
}

void CompleteSetUp()
{
    InitResources();
    // The program's own images, the same the icon theme holds once the game is installed:
    // asking the theme would read its index and load its icon-engine plugins for nothing. The
    // sizes a title bar and a task bar draw, at single and double density.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);

    // Qt's own texts (the editors' context menus) in the desktop's language, where Qt has a
    // translation for it; the game's texts are French whatever the language.
    auto *qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

namespace {
// Waits for the window's first expose, then lets that frame be painted before the rest.
class FirstFrameWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                CompleteSetUp();
                deleteLater();
            });
        }
        return false;
    }
};
} // namespace

void CompleteSetUpOnceShown(QWidget *window)
{
    window->winId(); // the native window exists from here on, so that its expose can be seen
    window->windowHandle()->installEventFilter(new FirstFrameWatch(window));
}

} // namespace devinor::window
