#include "boardfill.h"

#include "characterinventory.h"
#include "polyphonetable.h"

#include <QSet>

namespace {
// The "[X]" keys of the polyphone table, so that the red check of each of the 6730
// items is one hash probe instead of a scan of the whole table. A key is the text
// from a "[" to the next "]"; an entry holding "]" is looked up in the table itself.
class PolyphoneKeys
{
public:
    explicit PolyphoneKeys(const PolyphoneTable &table)
        : m_table(table)
    {
        const QString &text = table.text();
        for (qsizetype open = text.indexOf(u'['); open >= 0; open = text.indexOf(u'[', open + 1)) {
            const qsizetype close = text.indexOf(u']', open + 1);
            if (close < 0)
                break;
            m_keys.insert(text.mid(open + 1, close - open - 1));
        }
    }

    bool isPolyphone(const QString &entry) const
    {
        if (entry.contains(u']'))
            return m_table.isPolyphone(entry);
        return !entry.isEmpty() && m_keys.contains(entry);
    }

private:
    const PolyphoneTable &m_table;
    QSet<QString> m_keys;
};

QList<BoardItem> itemsOfTier(int tier, const CharacterInventory &inventory, QStringView record,
                             const PolyphoneKeys &polyphones)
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
    const qsizetype index = CharacterInventory::frequencyRank(number) - 1;
    if (index < 0 || index >= record.size())
        return MarkUnset;
    const char16_t digit = record[index].unicode();
    if (digit < u'0' || digit > u'4')
        return MarkUnset;
    return Mark(digit - u'0');
}

std::array<QList<BoardItem>, TierBoard::TierListCount> tierLists(const CharacterInventory &inventory,
                                                                 QStringView record,
                                                                 const PolyphoneTable &polyphones)
{
    const PolyphoneKeys keys(polyphones);
    std::array<QList<BoardItem>, TierBoard::TierListCount> lists;
    for (int tier = 0; tier < TierBoard::TierListCount; ++tier)
        lists[tier] = itemsOfTier(tier, inventory, record, keys);
    return lists;
}

void fillTierLists(TierBoard &board, const CharacterInventory &inventory, QStringView record,
                   const PolyphoneTable &polyphones)
{
    std::array<QList<BoardItem>, TierBoard::TierListCount> lists = tierLists(inventory, record, polyphones);
    for (int tier = 0; tier < TierBoard::TierListCount; ++tier)
        board.setItems(tier, std::move(lists[tier]));
}
