/*
 * Works out what the display needs for an entry before and after it is revealed. planDictation()
 * takes the labels from the polyphone table or, character by character, from the pinyin
 * dictionary, then sizes them and counts the tiles; revealedTiles() later fills that many tiles.
 */
#include "dictationplan.h"

#include "pinyindictionary.h"
#include "placeholder.h"
#include "polyphonetable.h"

#include <array>

namespace {
constexpr std::array<double, 5> SingleFactors = {0.9, 1.9, 2.7, 3.5, 4.2};
constexpr std::array<double, 5> SeveralFactors = {0.9, 1.4, 2.0, 2.6, 3.2};
} // namespace

double pinyinWidthFactor(int characters, bool single)
{
    const auto &factors = single ? SingleFactors : SeveralFactors;
    if (characters <= 0)
        return 0;
    if (characters <= int(factors.size()))
        return factors[characters - 1];
    // Six characters give 4.2 + 0.7 = 4.9 for a single label and 3.2 + 0.6 = 3.8 for one of
    // several.
    const double step = factors[4] - factors[3];
    return factors[4] + step * (characters - int(factors.size()));
}

DictationPlan planDictation(const QString &entry, bool polyphone, int listIndex, const PolyphoneTable &polyphones,
                            const PinyinDictionary &pinyin)
{
    DictationPlan plan;
    if (polyphone) {
        for (const PolyphoneTable::Reading &reading : polyphones.readings(entry))
            plan.labels.append({reading.pinyin, reading.word, QString(reading.word).replace(entry, Placeholder)});
    } else {
        for (const QString &character : charactersOf(entry))
            plan.labels.append({pinyin.pinyinOf(character), {}, {}});
    }
    // Has to wait until all labels are in, since their number chooses the table of widths.
    const bool single = plan.single();
    for (DictationPlan::PinyinLabel &label : plan.labels)
        label.widthFactor = pinyinWidthFactor(int(charactersOf(label.pinyin).size()), single);
    // A box word of three characters gets three tiles; an empty entry has no labels and still gets
    // one.
    plan.tiles = listIndex == 13 ? std::max(1, plan.count()) : 1;
    return plan;
}

QStringList revealedTiles(const QString &entry, int tiles)
{
    const QStringList characters = charactersOf(entry);
    QStringList texts;
    // For 大人 in two tiles, tile 0 gets 人 and tile 1 gets 大. A position past the end of the entry
    // gives an empty tile.
    for (int i = 0; i < tiles; ++i)
        texts.append(characters.value(tiles - i - 1));
    return texts;
}
