/*
 * Splits the frequency list into lines and converts between a character's number, its tier, its
 * place in the tier and its rank. The index of a line is the character's number, so inserting or
 * removing a line renumbers all that follow. The tier arithmetic rests on the constants alone,
 * while character, highestNumber and tierNumbers depend on the lines loaded.
 */
#include "characterinventory.h"

#include "appdir.h"
#include "textcharacters.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {
const std::array<const char16_t *, CharacterInventory::TierCount> TierCaptions = {
    u"最容易", u"容易",   u"最常用",  u"常用",    u"中等",    u"非常用",  u"生字",
    u"生僻字", u"很生僻", u"最生僻1", u"最生僻2", u"最生僻3", u"最生僻4",
};

// The tier arithmetic is done in long long and brought back into int range, so
// that no argument, however far out of range, overflows.
int clampedToInt(long long value)
{
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
} // namespace

SharedTable<CharacterInventory> CharacterInventory::shared(const AppDir &dir)
{
    // Captures a copy of dir, since the load may run after the caller's object is gone.
    return SharedTable<CharacterInventory>([dir] { return load(dir); });
}

CharacterInventory CharacterInventory::load(const AppDir &dir)
{
    return fromText(dir.readTextFile(FileName));
}

CharacterInventory CharacterInventory::fromText(const QString &text)
{
    CharacterInventory inventory;
    inventory.m_lines = text.split(QStringLiteral("\r\n"));
    return inventory;
}

QString CharacterInventory::character(int number) const
{
    if (number < 0 || number >= m_lines.size())
        return {};
    return firstCharacterOf(m_lines[number]);
}

int CharacterInventory::highestNumber() const
{
    return std::min<int>(m_lines.size() - 1, TopNumber);
}

QList<int> CharacterInventory::tierNumbers(int tier) const
{
    Range range = tierRange(tier);
    if (tier == 0)
        range.first = highestNumber();
    QList<int> numbers;
    for (int n = range.first; n >= range.last; --n)
        numbers.append(n);
    return numbers;
}

int CharacterInventory::tierOf(int number)
{
    if (number >= FirstTierLowest)
        return 0;
    // 5999 gives 1 + 0 / 500 = 1, 5500 still gives 1, 5499 gives 2 and 0 gives 12, the last tier.
    return clampedToInt(1 + (FirstTierLowest - 1 - static_cast<long long>(number)) / TierSpan);
}

CharacterInventory::Range CharacterInventory::tierRange(int tier)
{
    if (tier == 0)
        return {TopNumber, FirstTierLowest};
    const long long t = tier;
    // Tier 1 runs from 5999 to 5500 and tier 12 from 499 to 0, matching tierOf.
    return {clampedToInt(6499 - TierSpan * t), clampedToInt(FirstTierLowest - TierSpan * t)};
}

int CharacterInventory::positionInTier(int number)
{
    const int tier = tierOf(number);
    // Counts from 1: 5999 is first in tier 1 and 5500 is number 500.
    return clampedToInt(static_cast<long long>(tierRange(tier).first) - number + 1);
}

int CharacterInventory::frequencyRank(int number)
{
    // The most frequent character, 6729, has rank 1 and number 0 has rank 6730.
    return clampedToInt(static_cast<long long>(CharacterCount) - number);
}

int CharacterInventory::tierSize(int tier)
{
    const Range range = tierRange(tier);
    return clampedToInt(static_cast<long long>(range.first) - range.last + 1);
}

QString CharacterInventory::tierCaption(int tier)
{
    if (tier < 0 || tier >= TierCount)
        return {};
    return QString::fromUtf16(TierCaptions[tier]);
}
