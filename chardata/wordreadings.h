#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class PinyinDictionary;

// The built-in word readings (readings.txt): lines "text<TAB>syllables" joined by
// CR LF, one syllable in tone digits per character ("zhang3 bei4", the neutral tone
// 5). A text is a word, or a poem clause with its words separated by spaces. It reads
// a character as it is said in its word: 长 in 长辈 zhang3, 西 in 东西 xi5.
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

    WordReadings() = default;
    explicit WordReadings(const QString &table);

    // The readings as built into the program.
    static WordReadings builtIn();

    bool isEmpty() const { return m_syllables.isEmpty(); }

    // The words of a run of Chinese characters, the longest text the table knows
    // first, from the left; a character no text holds is a word of its own, read by
    // its first reading in dictionary (empty syllable when it has none).
    QList<Word> wordsOf(QStringView run, const PinyinDictionary &dictionary) const;

private:
    QList<int> partsOf(QStringView word) const;
    qsizetype longestKnown(QStringView run, qsizetype from, qsizetype limit) const;

    // Text without spaces -> its syllables, and the lengths of its words where a
    // poem clause has several.
    QHash<QString, QString> m_syllables;
    QHash<QString, QList<int>> m_clauseWords;
    qsizetype m_longest = 0;
};
