#include "dictationplan.h"

#include "pinyindictionary.h"
#include "placeholder.h"
#include "polyphonetable.h"

#include <array>

namespace {
constexpr std::array<double, 5> SingleFactors = {0.9, 1.9, 2.7, 3.5, 4.2};
constexpr std::array<double, 5> SeveralFactors = {0.9, 1.4, 2.0, 2.6, 3.2};
} // namespace

double PinyinWidthFactor(int characters, bool single)
{
    const auto &factors = single ? SingleFactors : SeveralFactors;
    if (characters <= 0)
        return 0;
    if (characters <= int(factors.size()))
        return factors[characters - 1];
    const double step = factors[4] - factors[3];
    return factors[4] + step * (characters - int(factors.size()));
}

DictationPlan PlanDictation(const QString &entry, bool polyphone, int listIndex,
                            const PolyphoneTable &polyphones, const PinyinDictionary &pinyin)
{
    DictationPlan plan;
    if (polyphone) {
        for (const PolyphoneTable::Reading &reading : polyphones.readings(entry))
            plan.labels.append({reading.pinyin, reading.word,
                                QString(reading.word).replace(entry, Placeholder)});
    } else {
        for (const QString &character : CharactersOf(entry))
            plan.labels.append({pinyin.PinyinOf(character), {}, {}});
    }
    const bool single = plan.single();
    for (DictationPlan::PinyinLabel &label : plan.labels)
        label.widthFactor = PinyinWidthFactor(int(CharactersOf(label.pinyin).size()), single);
    plan.tiles = listIndex == 13 ? std::max(1, plan.count()) : 1;
    return plan;
}

QStringList RevealedTiles(const QString &entry, int tiles)
{
    const QStringList characters = CharactersOf(entry);
    QStringList texts;
    for (int i = 0; i < tiles; ++i)
        texts.append(characters.value(tiles - i - 1));
    return texts;
}
