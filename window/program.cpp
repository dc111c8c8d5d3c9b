#include "program.h"

#include <QGuiApplication>
#include <QIcon>

void SetUpApplication()
{
    Q_INIT_RESOURCE(devinor);
    QGuiApplication::setDesktopFileName(QStringLiteral(DEVINOR_APP_ID));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(DEVINOR_APP_ID), icon));
}
