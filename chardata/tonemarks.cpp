/*
 * Converts a pinyin syllable between a final tone digit and a tone mark. Both directions read the
 * same vowel table, where index t holds the mark of tone t + 1, so a change to the table's order
 * changes both, including which vowel toneDigitForm() finds first.
 */
#include "tonemarks.h"

#include <array>

namespace {
struct MarkedVowel
{
    char16_t plain;
    std::array<char16_t, 4> marked; // tones 1 to 4
};

constexpr std::array<MarkedVowel, 6> Vowels = {{
    {u'a', {u'ā', u'á', u'ǎ', u'à'}},
    {u'o', {u'ō', u'ó', u'ǒ', u'ò'}},
    {u'e', {u'ē', u'é', u'ě', u'è'}},
    {u'i', {u'ī', u'í', u'ǐ', u'ì'}},
    {u'u', {u'ū', u'ú', u'ǔ', u'ù'}},
    {u'ü', {u'ǖ', u'ǘ', u'ǚ', u'ǜ'}},
}};

const MarkedVowel &vowel(char16_t plain)
{
    for (const MarkedVowel &v : Vowels) {
        if (v.plain == plain)
            return v;
    }
    // Not reached from toneMarked(), which passes on just the vowels that vowelTakingMark()
    // returns, and all six of those are in the table.
    return Vowels[0];
}

char16_t vowelTakingMark(const QString &syllable)
{
    for (char16_t first : {u'a', u'o', u'e'}) {
        if (syllable.contains(QChar(first)))
            return first;
    }
    // Searching from the end puts the mark on the later vowel: "liu2" becomes "liú" and "gui4"
    // becomes "guì".
    for (qsizetype i = syllable.size() - 1; i >= 0; --i) {
        const char16_t c = syllable[i].unicode();
        if (c == u'i' || c == u'u' || c == u'ü')
            return c;
    }
    return 0;
}
} // namespace

QString toneMarked(const QString &syllableWithDigit)
{
    if (syllableWithDigit.isEmpty())
        return {};
    QString syllable = syllableWithDigit;
    const QChar last = syllable.back();
    // Also keeps 0 and 6 to 9 as part of the text, so tone - 1 below stays within the four marks.
    if (last < u'1' || last > u'5')
        return syllable;
    syllable.chop(1);
    const int tone = last.unicode() - u'0';
    if (tone == 5)
        return syllable;
    const char16_t plain = vowelTakingMark(syllable);
    // No vowel to carry a mark, as in "ng2": the digit is dropped all the same.
    if (plain == 0)
        return syllable;
    syllable.replace(QChar(plain), QChar(vowel(plain).marked[tone - 1]));
    return syllable;
}

QString toneDigitForm(const QString &toneMarked)
{
    for (const MarkedVowel &v : Vowels) {
        for (int t = 0; t < 4; ++t) {
            const QChar marked(v.marked[t]);
            if (toneMarked.contains(marked)) {
                QString plain = toneMarked;
                plain.replace(marked, QChar(v.plain));
                // For "zhōng" the match is row o with t = 0, which gives "zhong" and the digit 1.
                return plain + QChar(u'1' + t);
            }
        }
    }
    return toneMarked;
}
