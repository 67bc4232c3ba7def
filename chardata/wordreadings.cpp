#include "wordreadings.h"

#include "builtintables.h"
#include "pinyindictionary.h"

namespace {
constexpr QStringView LineBreak = u"\r\n";
} // namespace

WordReadings::WordReadings(const QString &table)
{
    const QStringView text(table);
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype lineEnd = text.indexOf(LineBreak, lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = text.mid(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + LineBreak.size();
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        const QList<QStringView> words = line.left(tab).split(u' ', Qt::SkipEmptyParts);
        QString key;
        QList<int> lengths;
        for (QStringView word : words) {
            key += word;
            lengths.append(int(word.size()));
        }
        const QString syllables = line.mid(tab + 1).toString();
        // A line whose syllables do not match its characters would misread every
        // character after the mismatch.
        if (syllables.count(u' ') + 1 != key.size() || m_syllables.contains(key))
            continue;
        m_syllables.insert(key, syllables);
        if (lengths.size() > 1)
            m_clauseWords.insert(key, lengths);
        m_longest = std::max(m_longest, key.size());
    }
}

WordReadings WordReadings::builtIn()
{
    return WordReadings(BuiltInTables::readingsText());
}

qsizetype WordReadings::longestKnown(QStringView run, qsizetype from, qsizetype limit) const
{
    for (qsizetype length = std::min({m_longest, limit, run.size() - from}); length >= 2; --length) {
        if (m_syllables.contains(run.mid(from, length).toString()))
            return length;
    }
    return 1;
}

QList<int> WordReadings::partsOf(QStringView word) const
{
    QList<int> parts;
    for (qsizetype at = 0; at < word.size();) {
        const qsizetype length = longestKnown(word, at, word.size() - 1);
        parts.append(int(length));
        at += length;
    }
    return parts;
}

QList<WordReadings::Word> WordReadings::wordsOf(QStringView run, const PinyinDictionary &dictionary) const
{
    QList<Word> words;
    for (qsizetype at = 0; at < run.size();) {
        const qsizetype length = longestKnown(run, at, run.size());
        const QString text = run.mid(at, length).toString();
        at += length;
        if (length == 1) {
            words.append({text, {dictionary.syllableOf(text)}, {1}});
            continue;
        }
        const QStringList syllables = m_syllables.value(text).split(u' ');
        const QList<int> lengths = m_clauseWords.value(text, {int(length)});
        qsizetype start = 0;
        for (int wordLength : lengths) {
            const QString characters = text.mid(start, wordLength);
            words.append({characters, syllables.mid(start, wordLength), partsOf(characters)});
            start += wordLength;
        }
    }
    return words;
}
