// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "controls/applicationtitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace devinor::controls {

QString ApplicationTitle(const QString &programFile)
{
    QString name = QFileInfo(programFile).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    if (name.isEmpty())
        return name;
    return name.first(1) + name.sliced(1).toLower();
}

QString ApplicationTitle()
{
    return ApplicationTitle(QCoreApplication::applicationFilePath());
}

} // namespace devinor::controls
