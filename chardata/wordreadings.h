#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class PinyinDictionary;
class QIODevice;

// The word readings (readings.txt, UTF-8, shipped beside the program): lines
// "text<TAB>syllables" joined by CR LF, one syllable in tone digits per character
// ("zhang3 bei4", the neutral tone 5). A text is a word, or a poem clause with its
// words separated by spaces. It reads a character as it is said in its word: 长 in
// 长辈 zhang3, 西 in 东西 xi5.
//
// The lines are in the order of their texts without spaces (UTF-8 byte order), and
// the shipped table is read from its file as it is looked up, one stretch of lines
// at a time: a run holds only the first text of every stretch, never the table's
// megabytes. Mapped into memory instead, every page a lookup touched would stay
// resident with the pages around it (the kernel maps up to 64 KiB around each page
// it faults in), nearly 2 MiB for the first tip alone.
class WordReadings
{
public:
    // A word of a text with its readings, and the shorter words it is made of (the
    // lengths of its parts, left to right: 展览馆 is 展览 and 馆, {2, 1}), which tell
    // how its third tones change.
    struct Word
    {
        QString characters;
        QStringList syllables;
        QList<int> parts;

        bool operator==(const Word &) const = default;
    };

    static inline const QString FileName = QStringLiteral("readings.txt");
    // The longest text looked up: a poem clause is shorter.
    static constexpr qsizetype LongestText = 16;
    // Lines to a stretch: a lookup reads about 2 KB.
    static constexpr qsizetype StretchLines = 64;

    WordReadings() = default;
    // Any table, kept in memory: its lines are put in order first.
    explicit WordReadings(const QByteArray &table);

    // The table of file, already in order (tools/build-data writes it so); empty when
    // the file cannot be read.
    static WordReadings fromFile(const QString &path);

    bool isEmpty() const { return m_stretchStarts.isEmpty(); }

    // The words of a run of Chinese characters, the longest text the table knows
    // first, from the left; a character no text holds is a word of its own, read by
    // its first reading in dictionary (empty syllable when it has none).
    QList<Word> wordsOf(QStringView run, const PinyinDictionary &dictionary) const;

private:
    class Lookup;
    struct File;

    // Indexes the lines of device, which are in order.
    void index(QIODevice &device);

    // Where the lines are: m_file, or m_table when there is no file.
    std::shared_ptr<File> m_file;
    QByteArray m_table;
    qint64 m_size = 0;
    // Each stretch starts at a line whose text differs from the line before, so the
    // lines of one text are never split between two stretches; its first text is
    // m_firstTexts from m_firstTextStarts[i] to m_firstTextStarts[i + 1].
    QList<qint64> m_stretchStarts;
    QByteArray m_firstTexts;
    QList<qsizetype> m_firstTextStarts;
};
