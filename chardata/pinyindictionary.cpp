#include "pinyindictionary.h"

#include "builtintables.h"
#include "tonemarks.h"

namespace {
constexpr QStringView LineBreak = u"\r\n";

bool isAscii(const QString &c)
{
    return c.size() == 1 && c[0].unicode() < 0x80;
}
} // namespace

PinyinDictionary::PinyinDictionary(QString pinyin)
    : m_text(std::move(pinyin))
{
    const QStringView text(m_text);
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype lineEnd = text.indexOf(LineBreak, lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = text.mid(lineStart, lineEnd - lineStart);
        const qsizetype space = line.indexOf(u' ');
        if (space > 0) {
            const QString character = line.left(space).toString();
            if (!m_firstSyllable.contains(character))
                m_firstSyllable.insert(character, line.mid(space + 1).toString());
        }
        lineStart = lineEnd + LineBreak.size();
    }
}

PinyinDictionary PinyinDictionary::builtIn()
{
    return PinyinDictionary(BuiltInTables::pinyinText());
}

QString PinyinDictionary::syllableOf(const QString &c) const
{
    if (c.isEmpty() || m_text.isEmpty())
        return {};
    if (!isAscii(c)) {
        // Characters stand only at the start of a line, so the first line of c is the
        // first occurrence of c in the text.
        return m_firstSyllable.value(c);
    }
    // A Latin letter or digit occurs inside the syllables themselves: the plain text
    // search is what the lookup means for it.
    const qsizetype at = m_text.indexOf(c);
    if (at < 0)
        return {};
    const qsizetype space = m_text.indexOf(u' ', at);
    if (space < 0)
        return {};
    const qsizetype end = m_text.indexOf(LineBreak, space);
    if (end < 0)
        return {};
    return m_text.mid(space + 1, end - space - 1);
}

QString PinyinDictionary::pinyinOf(const QString &c) const
{
    return toneMarked(syllableOf(c));
}
