#include "homophones.h"

#include "tonemarks.h"

HomophoneIndex::HomophoneIndex(const QString &pinyin)
    : m_source(pinyin)
{
    const QStringView text(m_source);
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

bool HomophoneIndex::isBuiltFrom(const QString &pinyin) const
{
    // The copy held here keeps the text alive, so equal data pointers mean the same
    // text; comparing 27 000 lines on every step would cost more than the step.
    return m_source.size() == pinyin.size() && m_source.constData() == pinyin.constData();
}
