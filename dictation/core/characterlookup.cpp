/*
 * Finds a typed character on the board by a linear search that stops at the first match and makes
 * that item bold.
 */
#include "characterlookup.h"

#include "placeholder.h"
#include "tierboard.h"

namespace CharacterLookup {

std::optional<QString> lookUp(TierBoard &board, const QString &typed)
{
    const QStringList characters = charactersOf(typed);
    if (characters.isEmpty())
        return std::nullopt;
    // Further characters are ignored: typing 大人 looks for 大.
    const QString &wanted = characters.first();
    for (int tier = 0; tier < TierBoard::TierListCount; ++tier) {
        const QList<BoardItem> &items = board.items(tier);
        for (int row = 0; row < items.size(); ++row) {
            if (items[row].entry == wanted) {
                board.setBold(tier, row);
                return board.itemAt(tier, row)->number;
            }
        }
    }
    // Reached without having changed anything on the board.
    return std::nullopt;
}

QString foundMessage(const QString &number)
{
    return QStringLiteral("字号是") + number;
}

} // namespace CharacterLookup
