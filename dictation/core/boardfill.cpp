/*
 * Builds the board's tier items by joining three sources: the inventory gives numbers and
 * characters, the record string gives the marks, and the polyphone table gives the red flag.
 * tierLists() touches no board, so the lists can be made ahead of filling one; fillTierLists()
 * does both steps at once.
 */
#include "boardfill.h"

#include "characterinventory.h"
#include "polyphonetable.h"

namespace {
QList<BoardItem> itemsOfTier(int tier, const CharacterInventory &inventory, QStringView record,
                             const PolyphoneTable &polyphones)
{
    const QList<int> numbers = inventory.tierNumbers(tier);
    QList<BoardItem> items;
    items.reserve(numbers.size());
    for (int n : numbers) {
        BoardItem item = BoardItem::numbered(QString::number(n), inventory.character(n));
        item.mark = markFromRecord(record, n);
        item.polyphone = polyphones.isPolyphone(item.entry);
        items.append(std::move(item));
    }
    return items;
}
} // namespace

Mark markFromRecord(QStringView record, int number)
{
    // The rank counts from 1 and the string from 0: number 6700 has rank 30 and so reads index 29.
    // A record shorter than the inventory leaves the remaining numbers unset.
    const qsizetype index = CharacterInventory::frequencyRank(number) - 1;
    if (index < 0 || index >= record.size())
        return MarkUnset;
    const char16_t digit = record[index].unicode();
    // The range check makes the cast below valid, as Mark has exactly the values 0 to 4.
    if (digit < u'0' || digit > u'4')
        return MarkUnset;
    return Mark(digit - u'0');
}

std::array<QList<BoardItem>, TierBoard::TierListCount> tierLists(const CharacterInventory &inventory,
                                                                 QStringView record, const PolyphoneTable &polyphones)
{
    std::array<QList<BoardItem>, TierBoard::TierListCount> lists;
    for (int tier = 0; tier < TierBoard::TierListCount; ++tier)
        lists[tier] = itemsOfTier(tier, inventory, record, polyphones);
    return lists;
}

void fillTierLists(TierBoard &board, const CharacterInventory &inventory, QStringView record,
                   const PolyphoneTable &polyphones)
{
    // All lists are complete before the first one is handed to the board, which then takes them
    // over by move.
    std::array<QList<BoardItem>, TierBoard::TierListCount> lists = tierLists(inventory, record, polyphones);
    for (int tier = 0; tier < TierBoard::TierListCount; ++tier)
        board.setItems(tier, std::move(lists[tier]));
}
