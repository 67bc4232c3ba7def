#include "wordreadings.h"

#include "builtintables.h"
#include "pinyindictionary.h"

#include <algorithm>

namespace {
constexpr QByteArrayView LineBreak = "\r\n";

// The line at, up to its line break.
QByteArrayView lineAt(const QByteArray &table, qsizetype at)
{
    const QByteArrayView rest = QByteArrayView(table).sliced(at);
    const qsizetype end = rest.indexOf(LineBreak);
    return end < 0 ? rest : rest.first(end);
}
} // namespace

WordReadings::WordReadings(QByteArray table)
    : m_table(std::move(table))
{
    const QByteArrayView text(m_table);
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype lineEnd = text.indexOf(LineBreak, lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QByteArrayView line = text.sliced(lineStart, lineEnd - lineStart);
        const qsizetype at = lineStart;
        lineStart = lineEnd + LineBreak.size();
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        const QString characters = QString::fromUtf8(line.first(tab)).remove(u' ');
        // A line whose syllables do not match its characters would misread every
        // character after the mismatch.
        if (line.sliced(tab + 1).count(' ') + 1 != characters.size())
            continue;
        const QByteArray key = characters.toUtf8();
        m_entries.push_back({quint32(m_keys.size()), quint32(key.size()), quint32(at)});
        m_keys += key;
        m_longest = std::max(m_longest, characters.size());
    }
    // Sorted by key, the first line of a text first: that line counts.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [this](const Entry &a, const Entry &b) { return keyOf(a) < keyOf(b); });
}

WordReadings WordReadings::builtIn()
{
    return WordReadings(BuiltInTables::readingsTable());
}

std::string_view WordReadings::keyOf(const Entry &entry) const
{
    return std::string_view(m_keys.constData() + entry.keyAt, entry.keyLength);
}

const WordReadings::Entry *WordReadings::find(QStringView text) const
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view key(utf8.constData(), utf8.size());
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                        [this](const Entry &e, std::string_view k) { return keyOf(e) < k; });
    return found != m_entries.end() && keyOf(*found) == key ? &*found : nullptr;
}

qsizetype WordReadings::longestKnown(QStringView run, qsizetype from, qsizetype limit) const
{
    for (qsizetype length = std::min({m_longest, limit, run.size() - from}); length >= 2; --length) {
        if (find(run.mid(from, length)))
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
        const QByteArrayView line = lineAt(m_table, find(text)->lineAt);
        const qsizetype tab = line.indexOf('\t');
        const QStringList syllables = QString::fromUtf8(line.sliced(tab + 1)).split(u' ');
        // A poem clause is said as its words.
        qsizetype start = 0;
        for (const QString &characters : QString::fromUtf8(line.first(tab)).split(u' ', Qt::SkipEmptyParts)) {
            words.append({characters, syllables.mid(start, characters.size()), partsOf(characters)});
            start += characters.size();
        }
    }
    return words;
}
