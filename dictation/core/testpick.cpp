/*
 * Reads the size of a test from a text field and turns items of one board list blue. The pick
 * counts the items that are not green first: a request that covers them all marks them in one
 * sweep, a smaller one draws random positions. Callers tell the two apart by whether a value comes
 * back.
 */
#include "testpick.h"

#include "characterinventory.h"
#include "numbers.h"
#include "randomsource.h"
#include "tierboard.h"

#include <QSet>

namespace TestPick {

std::optional<int> countFromField(const QString &text)
{
    const double value = leadingNumber(text);
    // Tested before rounding, so 9.6 is refused although it would round to 10. Once inside the
    // range, 10.5 becomes 10 and 11.5 becomes 12.
    if (value < MinCount || value > MaxCount)
        return std::nullopt;
    return static_cast<int>(roundHalfEven(value));
}

QString onlyLeftMessage(int candidates)
{
    return QStringLiteral("只剩下") + QString::number(candidates) + QStringLiteral("个字！");
}

std::optional<int> pick(TierBoard &board, int testList, int testNum, bool greenSelect, RandomSource &random)
{
    const QList<BoardItem> &items = board.items(testList);
    const int candidates =
        int(std::count_if(items.begin(), items.end(), [](const BoardItem &item) { return item.mark != MarkGreen; }));
    if (testNum >= candidates) {
        for (int row = 0; row < board.count(testList); ++row) {
            if (board.itemAt(testList, row)->mark != MarkGreen)
                board.setMark(testList, row, MarkBlue);
        }
        return candidates;
    }

    // More candidates than picks to make, so every round ends.
    const int drawSize = CharacterInventory::tierSize(testList);
    // Rejected positions are kept along with picked ones, so no position is examined twice in one
    // test.
    QSet<int> drawn;
    for (int pick = 0; pick < testNum; ++pick) {
        int row = TierBoard::NoRow;
        while (row == TierBoard::NoRow) {
            const int position = random.oneTo(drawSize);
            if (drawn.contains(position))
                continue;
            drawn.insert(position);
            // Position 1 is row 0.
            const BoardItem *item = board.itemAt(testList, position - 1);
            if (item && (greenSelect || item->mark != MarkGreen))
                row = position - 1;
        }
        board.setMark(testList, row, MarkBlue);
    }
    return std::nullopt;
}

} // namespace TestPick
