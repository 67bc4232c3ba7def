#include "appdir.h"

#include "gbk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

AppDir::AppDir(QString path)
    : m_path(std::move(path))
{
}

AppDir AppDir::OfExecutable()
{
    return AppDir(QCoreApplication::applicationDirPath());
}

QString AppDir::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

QString AppDir::ReadTextFile(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodeGbk(file.readAll());
}

bool AppDir::WriteTextFile(const QString &name, const QString &text) const
{
    QSaveFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = EncodeGbk(text + QStringLiteral("\r\n"));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
