/*
 * Groups the entries of a pinyin text by reading, one entry per line split at its first space;
 * stored readings and lookup keys both pass through toneMarked() so that they compare alike.
 */
#include "homophones.h"

#include "tonemarks.h"

HomophoneIndex::HomophoneIndex(const QString &pinyin)
{
    const QStringView text(pinyin);
    for (QStringView line : text.tokenize(u"\r\n", Qt::SkipEmptyParts)) {
        const qsizetype space = line.indexOf(u' ');
        if (space < 0)
            continue;
        m_byReading[toneMarked(line.mid(space + 1).toString())].append(line.left(space).toString());
    }
}

QStringList HomophoneIndex::homophones(const QString &key) const
{
    if (key.isEmpty())
        return {};
    return m_byReading.value(toneMarked(key));
}
