/*
 * Each call reads its table afresh from the embedded resources and decodes it as UTF-8, not GBK; a
 * resource that cannot be opened gives empty text.
 */
#include "builtintables.h"

#include <QFile>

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

QString strokeText()
{
    return resourceText(QStringLiteral(":/tables/strokes.txt"));
}

} // namespace BuiltInTables
