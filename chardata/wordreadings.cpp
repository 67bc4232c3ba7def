#include "wordreadings.h"

#include "builtintables.h"
#include "pinyindictionary.h"

#include <algorithm>

namespace {
constexpr QByteArrayView LineBreak = "\r\n";

// The line starting at, up to its line break.
QByteArrayView lineFrom(QByteArrayView table, qsizetype at)
{
    const QByteArrayView rest = table.sliced(at);
    const qsizetype end = rest.indexOf(LineBreak);
    return end < 0 ? rest : rest.first(end);
}

// The text of a line, before its tab (the whole line when it has none).
QByteArrayView textOf(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    return tab < 0 ? line : line.first(tab);
}

// The order of the table: texts compared without their spaces.
int compareTexts(QByteArrayView a, QByteArrayView b)
{
    qsizetype i = 0, j = 0;
    for (;;) {
        while (i < a.size() && a[i] == ' ')
            ++i;
        while (j < b.size() && b[j] == ' ')
            ++j;
        if (i == a.size() || j == b.size())
            return int(i < a.size()) - int(j < b.size());
        const auto x = uchar(a[i++]), y = uchar(b[j++]);
        if (x != y)
            return x < y ? -1 : 1;
    }
}
} // namespace

WordReadings::WordReadings(const QByteArray &table)
{
    QList<QByteArrayView> lines;
    for (qsizetype at = 0; at < table.size();) {
        const QByteArrayView line = lineFrom(table, at);
        at += line.size() + LineBreak.size();
        if (!line.isEmpty())
            lines.append(line);
    }
    // Stable, so that the first of two lines for one text still counts.
    std::stable_sort(lines.begin(), lines.end(),
                     [](QByteArrayView a, QByteArrayView b) { return compareTexts(textOf(a), textOf(b)) < 0; });
    for (const QByteArrayView line : lines)
        m_table += line.toByteArray() + LineBreak.toByteArray();
}

WordReadings::WordReadings(Sorted, QByteArray table)
    : m_table(std::move(table))
{ }

WordReadings WordReadings::builtIn()
{
    return WordReadings(Sorted(), BuiltInTables::readingsTable());
}

QByteArrayView WordReadings::lineOf(QStringView text) const
{
    const QByteArray key = text.toUtf8();
    const QByteArrayView table(m_table);
    // The first line whose text is not before key: lines from low on are candidates,
    // lines from high on are not before it.
    qsizetype low = 0, high = table.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const qsizetype start = std::max(low, table.first(middle).lastIndexOf('\n') + 1);
        const QByteArrayView line = lineFrom(table, start);
        if (compareTexts(textOf(line), key) < 0)
            low = start + line.size() + LineBreak.size();
        else
            high = start;
    }
    if (low >= table.size())
        return {};
    const QByteArrayView line = lineFrom(table, low);
    const QByteArrayView found = textOf(line);
    if (found.size() == line.size() || compareTexts(found, key) != 0)
        return {};
    const qsizetype syllables = line.sliced(found.size() + 1).count(' ') + 1;
    return syllables == text.size() ? line : QByteArrayView();
}

WordReadings::Known WordReadings::longestKnown(QStringView run, qsizetype from, qsizetype limit) const
{
    for (qsizetype length = std::min({LongestText, limit, run.size() - from}); length >= 2; --length) {
        if (const QByteArrayView line = lineOf(run.mid(from, length)); !line.isEmpty())
            return {length, line};
    }
    return {1, {}};
}

QList<int> WordReadings::partsOf(QStringView word) const
{
    QList<int> parts;
    for (qsizetype at = 0; at < word.size();) {
        const qsizetype length = longestKnown(word, at, word.size() - 1).length;
        parts.append(int(length));
        at += length;
    }
    return parts;
}

QList<WordReadings::Word> WordReadings::wordsOf(QStringView run, const PinyinDictionary &dictionary) const
{
    QList<Word> words;
    for (qsizetype at = 0; at < run.size();) {
        const auto [length, line] = longestKnown(run, at, run.size());
        const QString text = run.mid(at, length).toString();
        at += length;
        if (line.isEmpty()) {
            words.append({text, {dictionary.syllableOf(text)}, {1}});
            continue;
        }
        const QByteArrayView lineText = textOf(line);
        const QStringList syllables = QString::fromUtf8(line.sliced(lineText.size() + 1)).split(u' ');
        // A poem clause is said as its words.
        qsizetype start = 0;
        for (const QString &characters : QString::fromUtf8(lineText).split(u' ', Qt::SkipEmptyParts)) {
            words.append({characters, syllables.mid(start, characters.size()), partsOf(characters)});
            start += characters.size();
        }
    }
    return words;
}
