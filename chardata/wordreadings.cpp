#include "wordreadings.h"

#include "pinyindictionary.h"

#include <QBuffer>
#include <QFile>
#include <QMutex>

#include <algorithm>

namespace {
constexpr QByteArrayView LineBreak = "\r\n";

// The line starting at, up to its line break.
QByteArrayView lineFrom(QByteArrayView lines, qsizetype at)
{
    const QByteArrayView rest = lines.sliced(at);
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

// The file of a table, open for the run and shared by the table's copies, which read
// it one stretch at a time.
struct WordReadings::File
{
    QMutex mutex;
    QFile file;
};

// The table as one run of text is looked up in it. The stretch last read from a file
// is kept: the lookups from one character on mostly fall into the same stretch.
class WordReadings::Lookup
{
public:
    explicit Lookup(const WordReadings &readings)
        : m_readings(readings)
    { }

    // The longest text the table knows at from, at most limit long, and its line;
    // one character with no line when none is known.
    struct Known
    {
        qsizetype length;
        QByteArray line;
    };
    Known longestKnown(QStringView run, qsizetype from, qsizetype limit)
    {
        for (qsizetype length = std::min({LongestText, limit, run.size() - from}); length >= 2; --length) {
            if (QByteArray line = lineOf(run.mid(from, length)); !line.isEmpty())
                return {length, std::move(line)};
        }
        return {1, {}};
    }

    QList<int> partsOf(QStringView word)
    {
        QList<int> parts;
        for (qsizetype at = 0; at < word.size();) {
            const qsizetype length = longestKnown(word, at, word.size() - 1).length;
            parts.append(int(length));
            at += length;
        }
        return parts;
    }

private:
    // The line of text, without its line break; empty when no line reads it (a line
    // whose syllables do not match its characters would misread the rest).
    QByteArray lineOf(QStringView text)
    {
        const QByteArray key = text.toUtf8();
        // The first stretch whose first text is after key; the one before holds every
        // line of key, if there is one.
        qsizetype low = 0, high = m_readings.m_stretchStarts.size();
        while (low < high) {
            const qsizetype middle = low + (high - low) / 2;
            if (compareTexts(firstText(middle), key) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        if (low == 0)
            return {};
        const QByteArrayView lines = stretch(low - 1);
        for (qsizetype at = 0; at < lines.size();) {
            const QByteArrayView line = lineFrom(lines, at);
            at += line.size() + LineBreak.size();
            const QByteArrayView found = textOf(line);
            const int order = compareTexts(found, key);
            if (order < 0)
                continue;
            if (order > 0 || found.size() == line.size())
                return {};
            const qsizetype syllables = line.sliced(found.size() + 1).count(' ') + 1;
            return syllables == text.size() ? line.toByteArray() : QByteArray();
        }
        return {};
    }

    QByteArrayView firstText(qsizetype stretch) const
    {
        const qsizetype start = m_readings.m_firstTextStarts[stretch];
        return QByteArrayView(m_readings.m_firstTexts).sliced(start, m_readings.m_firstTextStarts[stretch + 1] - start);
    }

    QByteArrayView stretch(qsizetype index)
    {
        const QList<qint64> &starts = m_readings.m_stretchStarts;
        const qint64 start = starts[index];
        const qint64 end = index + 1 < starts.size() ? starts[index + 1] : m_readings.m_size;
        if (!m_readings.m_file)
            return QByteArrayView(m_readings.m_table).sliced(start, end - start);
        if (index != m_stretchRead) {
            File &table = *m_readings.m_file;
            const QMutexLocker reading(&table.mutex);
            m_lines = table.file.seek(start) ? table.file.read(end - start) : QByteArray();
            m_stretchRead = index;
        }
        return m_lines;
    }

    const WordReadings &m_readings;
    qsizetype m_stretchRead = -1;
    QByteArray m_lines;
};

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
    QBuffer buffer;
    buffer.setData(m_table);
    buffer.open(QIODevice::ReadOnly);
    index(buffer);
}

WordReadings WordReadings::fromFile(const QString &path)
{
    WordReadings readings;
    auto table = std::make_shared<File>();
    table->file.setFileName(path);
    if (!table->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return readings;
    readings.index(table->file);
    readings.m_file = std::move(table);
    return readings;
}

void WordReadings::index(QIODevice &device)
{
    // Read in chunks, and only the lines that may start a stretch, and the line before
    // each, looked at: the file is never held whole.
    constexpr qint64 ChunkBytes = 16 * 1024;
    QByteArray lines, previousText;
    qint64 linesStart = 0;
    qsizetype linesInStretch = StretchLines;
    for (bool atEnd = false; !atEnd;) {
        const qsizetype kept = lines.size();
        lines.resize(kept + ChunkBytes);
        const qint64 read = device.read(lines.data() + kept, ChunkBytes);
        atEnd = read <= 0;
        lines.resize(kept + std::max<qint64>(read, 0));
        qsizetype at = 0;
        for (;;) {
            const qsizetype newline = lines.indexOf('\n', at);
            if (newline < 0 && (!atEnd || at == lines.size()))
                break;
            const qsizetype next = newline < 0 ? lines.size() : newline + 1;
            if (linesInStretch >= StretchLines - 1) {
                QByteArrayView line = QByteArrayView(lines).sliced(at, next - at);
                if (line.endsWith(LineBreak))
                    line.chop(LineBreak.size());
                const QByteArrayView text = textOf(line);
                if (linesInStretch >= StretchLines
                    && (m_stretchStarts.isEmpty() || compareTexts(text, previousText) != 0)) {
                    m_stretchStarts.append(linesStart + at);
                    m_firstTextStarts.append(m_firstTexts.size());
                    m_firstTexts += text;
                    linesInStretch = 0;
                }
                previousText = text.toByteArray();
            }
            ++linesInStretch;
            at = next;
        }
        lines.remove(0, at);
        linesStart += at;
    }
    m_firstTextStarts.append(m_firstTexts.size());
    m_size = linesStart;
}

QList<WordReadings::Word> WordReadings::wordsOf(QStringView run, const PinyinDictionary &dictionary) const
{
    Lookup lookup(*this);
    QList<Word> words;
    for (qsizetype at = 0; at < run.size();) {
        const auto [length, line] = lookup.longestKnown(run, at, run.size());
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
            words.append({characters, syllables.mid(start, characters.size()), lookup.partsOf(characters)});
            start += characters.size();
        }
    }
    return words;
}
