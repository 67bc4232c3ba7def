#include "boardfill.h"

#include "characterinventory.h"
#include "polyphonetable.h"
#include "tierboard.h"

Mark MarkFromRecord(QStringView record, int number)
{
    const qsizetype index = CharacterInventory::frequencyRank(number) - 1;
    if (index < 0 || index >= record.size())
        return MarkUnset;
    const char16_t digit = record[index].unicode();
    if (digit < u'0' || digit > u'4')
        return MarkUnset;
    return Mark(digit - u'0');
}

QList<BoardItem> TierItems(int tier, const CharacterInventory &inventory, QStringView record,
                           const PolyphoneTable &polyphones)
{
    const QList<int> numbers = inventory.tierNumbers(tier);
    QList<BoardItem> items;
    items.reserve(numbers.size());
    for (int n : numbers) {
        BoardItem item = BoardItem::Numbered(QString::number(n), inventory.character(n));
        item.mark = MarkFromRecord(record, n);
        item.polyphone = polyphones.isPolyphone(item.entry);
        items.append(std::move(item));
    }
    return items;
}

void FillTierLists(TierBoard &board, const CharacterInventory &inventory, QStringView record,
                   const PolyphoneTable &polyphones)
{
    for (int tier = 0; tier < TierBoard::TierListCount; ++tier)
        board.setItems(tier, TierItems(tier, inventory, record, polyphones));
}
