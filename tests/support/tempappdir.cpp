/*
 * Gives a test a folder of its own to fill with GBK text or shipped files and reads it back
 * through AppDir, as the program does.
 */
#include "tempappdir.h"

#include "gbk.h"

#include <QDir>
#include <QFile>

#ifndef QJ_DATA_DIR
#define QJ_DATA_DIR ""
#endif

TempAppDir::TempAppDir()
    : m_appDir(m_tmp.path())
{ }

void TempAppDir::write(const QString &name, const QString &text) const
{
    QFile file(m_appDir.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(encodeGbk(text));
}

void TempAppDir::copyShipped(const QString &name) const
{
    // QFile::copy does not overwrite, so an existing file stays.
    QFile::copy(QDir(QStringLiteral(QJ_DATA_DIR)).filePath(name), m_appDir.filePath(name));
}

QString TempAppDir::read(const QString &name) const
{
    return m_appDir.readTextFile(name);
}
