#pragma once

#include <QHash>
#include <QString>

// 查字 by pinyin: one syllable, with tone marks (zhōng), a tone digit (zhong1, 0 or 5
// for the neutral tone) or no tone (zhong, any tone), v or u: for ü (lv4), in any
// case; finds every character of the inventory with that reading, most frequent
// first. Every reading of a character counts, so 长 is found under chang2 and zhang3.
class PinyinLookup
{
public:
    struct Result
    {
        QString characters; // most frequent first
        QString message; // why nothing was found; empty when characters were
    };

    PinyinLookup() = default;
    // pinyinTable: lines "字 syllable+digit" (the built-in pinyin dictionary);
    // byFrequency: the inventory's characters, most frequent first.
    PinyinLookup(const QString &pinyinTable, const QString &byFrequency);

    // Whether the text is meant as pinyin: it starts with a Latin letter, marked or
    // not. Anything else is looked up as the character it starts with.
    static bool isPinyin(const QString &typed);

    Result lookUp(const QString &typed) const;

private:
    QHash<QString, QString> m_byReading; // "zhong1" and "zhong" to their characters
};
