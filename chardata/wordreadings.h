#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>


class PinyinDictionary;

// The built-in word readings (readings.txt, UTF-8): lines "text<TAB>syllables"
// joined by CR LF, one syllable in tone digits per character ("zhang3 bei4", the
// neutral tone 5). A text is a word, or a poem clause with its words separated by
// spaces. It reads a character as it is said in its word: 长 in 长辈 zhang3, 西 in
// 东西 xi5.
//
// The lines are searched where they lie, by halving, in the order of their texts
// without spaces (UTF-8 byte order): the built-in table is built in that order and
// read from the program's own read-only pages, so a run holds no copy of its
// megabytes, and only the pages a lookup touches come into memory.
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

    // The longest text looked up: a poem clause is shorter.
    static constexpr qsizetype LongestText = 16;

    WordReadings() = default;
    // Any table: its lines are put in order first.
    explicit WordReadings(const QByteArray &table);

    // The readings as built into the program.
    static WordReadings builtIn();

    bool isEmpty() const { return m_table.isEmpty(); }

    // The words of a run of Chinese characters, the longest text the table knows
    // first, from the left; a character no text holds is a word of its own, read by
    // its first reading in dictionary (empty syllable when it has none).
    QList<Word> wordsOf(QStringView run, const PinyinDictionary &dictionary) const;

private:
    struct Sorted
    {
    };
    // A table already in order, kept as it is.
    WordReadings(Sorted, QByteArray table);

    // The line of text, without its line break; empty when no line reads it (a line
    // whose syllables do not match its characters would misread the rest).
    QByteArrayView lineOf(QStringView text) const;
    QList<int> partsOf(QStringView word) const;
    // The longest text the table knows at from, at most limit long, and its line;
    // one character with no line when none is known.
    struct Known
    {
        qsizetype length;
        QByteArrayView line;
    };
    Known longestKnown(QStringView run, qsizetype from, qsizetype limit) const;

    QByteArray m_table;
};
