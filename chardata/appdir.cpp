#include "appdir.h"

#include "gbk.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

AppDir::AppDir(QString path)
    : m_path(path)
    , m_shippedPath(std::move(path))
{
}

AppDir::AppDir(QString learnerPath, QString shippedPath)
    : m_path(std::move(learnerPath))
    , m_shippedPath(std::move(shippedPath))
{
}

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
    QSaveFile file(learnerFilePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encodeGbk(text + QStringLiteral("\r\n"));
    // QSaveFile buffers small writes and commit() renames even when flushing that
    // buffer hit a full disk, so the bytes are pushed out and checked here first.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
