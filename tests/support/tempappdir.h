#pragma once

#include "appdir.h"

#include <QTemporaryDir>

// A throw-away AppDir; files are written GBK with CR LF as the program expects.
class TempAppDir
{
public:
    TempAppDir();

    const AppDir &dir() const { return m_appDir; }
    // Writes text as it stands (no CR LF added), encoded in GBK.
    void write(const QString &name, const QString &text) const;
    // Copies a shipped data file (from data/) into the folder.
    void copyShipped(const QString &name) const;
    QString read(const QString &name) const;

private:
    QTemporaryDir m_tmp;
    AppDir m_appDir;
};
