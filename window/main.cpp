#include "tform1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // The command line is not read, Qt's own options included: the application object sees
    // the program's name alone.
    char name[] = "devinor";
    char *programOnly[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    int programOnlyCount = 1;
    QApplication application(programOnlyCount, programOnly);
    // The desktop entry and the icon theme know the game by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(DEVINOR_APP_ID));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(DEVINOR_APP_ID), icon));

    TForm1 form;
    form.show();
    return application.exec();
}
