/*
 * Reads prefer the learner's folder and fall back to the shipped one, while writes go only to the
 * learner's, so a saved file hides its shipped namesake from the next read.
 */
#include "appdir.h"

#include "atomicfile.h"
#include "gbk.h"

#include <QDir>
#include <QFile>

// The first member copies path because the second moves from it; m_path is declared first, so it
// is initialised first.
AppDir::AppDir(QString path)
    : m_path(path)
    , m_shippedPath(std::move(path))
{ }

AppDir::AppDir(QString learnerPath, QString shippedPath)
    : m_path(std::move(learnerPath))
    , m_shippedPath(std::move(shippedPath))
{ }

QString AppDir::filePath(const QString &name) const
{
    const QString own = learnerFilePath(name);
    if (QFile::exists(own))
        return own;
    const QString shipped = shippedFilePath(name);
    return QFile::exists(shipped) ? shipped : own;
}

QString AppDir::learnerFilePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

QString AppDir::shippedFilePath(const QString &name) const
{
    return QDir(m_shippedPath).filePath(name);
}

QString AppDir::readTextFile(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeGbk(file.readAll());
}

bool AppDir::writeTextFile(const QString &name, const QString &text) const
{
    // The added line end comes back on reading: "ab" is read as "ab\r\n".
    return writeFileAtomically(learnerFilePath(name), encodeGbk(text + QStringLiteral("\r\n")));
}
