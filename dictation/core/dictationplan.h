#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class PinyinDictionary;
class PolyphoneTable;

// What the dictation display shows for an entry before it is revealed: one pinyin
// label per character, or one per reading of a polyphonic character, each with its
// tag word and the hint made from it; and the number of character tiles.
struct DictationPlan
{
    struct PinyinLabel
    {
        QString pinyin;
        QString tag; // the reading's example word; empty for plain characters
        QString hint; // the tag with the entry blanked as "○"
        double widthFactor = 0; // times the width of a tier list
    };

    QList<PinyinLabel> labels;
    int tiles = 1;

    // n, the number of pinyin labels.
    int count() const { return int(labels.size()); }
    // One label is drawn large; several side by side, smaller.
    bool single() const { return labels.size() == 1; }
};

// The width factor of a pinyin label by the characters of its text (a tone-marked
// vowel counts as one). Longer syllables than the table knows grow by the last
// step, so a six-letter syllable still fits.
double pinyinWidthFactor(int characters, bool single);

// listIndex 13 is the new-character box, whose words get one tile per character.
DictationPlan planDictation(const QString &entry, bool polyphone, int listIndex, const PolyphoneTable &polyphones,
                            const PinyinDictionary &pinyin);

// The tile texts once revealed: tile i shows the character at position m - i of the
// entry (from 1), m being the number of tiles, so the last character is in tile 0.
QStringList revealedTiles(const QString &entry, int tiles);
