// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "app/program.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

// The program's images are compiled in; their registration has to be named outside any
// namespace.
static void InitResources()
{
    Q_INIT_RESOURCE(devinor);
}

namespace devinor::app {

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

} // namespace devinor::app
