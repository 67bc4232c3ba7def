#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

class PinyinDictionary;

// The built-in word readings (readings.txt, UTF-8): lines "text<TAB>syllables"
// joined by CR LF, one syllable in tone digits per character ("zhang3 bei4", the
// neutral tone 5). A text is a word, or a poem clause with its words separated by
// spaces. It reads a character as it is said in its word: 长 in 长辈 zhang3, 西 in
// 东西 xi5.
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
    explicit WordReadings(QByteArray table);

    // The readings as built into the program.
    static WordReadings builtIn();

    bool isEmpty() const { return m_entries.empty(); }

    // The words of a run of Chinese characters, the longest text the table knows
    // first, from the left; a character no text holds is a word of its own, read by
    // its first reading in dictionary (empty syllable when it has none).
    QList<Word> wordsOf(QStringView run, const PinyinDictionary &dictionary) const;

private:
    // One text of the table: its characters without spaces in m_keys (UTF-8), its
    // line in m_table.
    struct Entry
    {
        quint32 keyAt;
        quint32 keyLength;
        quint32 lineAt;
    };

    const Entry *find(QStringView text) const;
    std::string_view keyOf(const Entry &entry) const;
    QList<int> partsOf(QStringView word) const;
    qsizetype longestKnown(QStringView run, qsizetype from, qsizetype limit) const;

    // Kept as UTF-8, sorted by key: some 90 000 texts in a few megabytes, where a
    // hash of strings would take five times as much.
    QByteArray m_table;
    QByteArray m_keys;
    std::vector<Entry> m_entries;
    qsizetype m_longest = 0;
};
