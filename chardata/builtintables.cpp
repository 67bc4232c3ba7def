#include "builtintables.h"

#include <QFile>
#include <QResource>

namespace BuiltInTables {

namespace {
QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

QString pinyinText()
{
    return resourceText(QStringLiteral(":/tables/pinyin.txt"));
}

QString polyphoneText()
{
    return resourceText(QStringLiteral(":/tables/polyphones.txt"));
}

QByteArray readingsTable()
{
    // Built in uncompressed, so the program's own read-only pages are the table.
    const QResource resource(QStringLiteral(":/tables/readings.txt"));
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

QString strokeText()
{
    return resourceText(QStringLiteral(":/tables/strokes.txt"));
}

} // namespace BuiltInTables
