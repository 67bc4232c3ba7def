/*
 * Cuts the text into one list per tier, walking each tier's line numbers downwards.
 */
#include "frequencylists.h"

#include "characterinventory.h"
#include "textcharacters.h"

namespace FrequencyLists {

QList<QStringList> fromText(const QString &pxcpText)
{
    // Splitting an empty text would give one empty line instead of none.
    const QStringList lines = pxcpText.isEmpty() ? QStringList() : pxcpText.split(QStringLiteral("\r\n"));
    QList<QStringList> lists;
    for (int tier = 0; tier < CharacterInventory::TierCount; ++tier) {
        const CharacterInventory::Range range = CharacterInventory::tierRange(tier);
        // With 5000 lines, a later tier's start above 4999 becomes 4999.
        const int first = tier == 0 ? int(lines.size()) - 1 : std::min<int>(range.first, int(lines.size()) - 1);
        QStringList entries;
        for (int line = first; line >= range.last; --line)
            entries.append(firstCharacterOf(lines[line]));
        lists.append(entries);
    }
    return lists;
}

} // namespace FrequencyLists
