#pragma once

#include <QCoreApplication>
#include <QString>

// Where the program's plugins live: lib/qingjian beside the program's folder, the
// same place in a build and when installed.
inline QString pluginPath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/qingjian/") + name + QStringLiteral(".so");
}
