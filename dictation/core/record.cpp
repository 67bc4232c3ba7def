/*
 * Gathers the tier lists' marks into one digit string for saving and changes marks on the board.
 * Building the digits only reads the board. The other operations go through its mark setters, so
 * views are told.
 */
#include "record.h"

#include "boardfill.h"
#include "characterinventory.h"
#include "tierboard.h"

#include <QList>

namespace Record {

QString fromFileText(const QString &text)
{
    QString record = text;
    record.remove(QStringLiteral("\r\n"));
    record.remove(u' ');
    return record;
}

QString digits(const TierBoard &board, QStringView loadedRecord)
{
    constexpr int Count = CharacterInventory::CharacterCount;
    // -1 means that no item carried the number, which the test for >= 0 below relies on.
    QList<int> marks(Count, -1);
    for (int tier = 0; tier < TierBoard::TierListCount; ++tier) {
        for (const BoardItem &item : board.items(tier)) {
            bool ok = false;
            // Number text that is not an integer in range is skipped, so the index stays inside
            // marks.
            const int number = item.number.toInt(&ok);
            if (ok && number >= 0 && number < Count)
                marks[number] = item.mark;
        }
    }
    QString digits;
    digits.reserve(Count);
    for (int number = Count - 1; number >= 0; --number) {
        const int mark = marks[number] >= 0 ? marks[number] : markFromRecord(loadedRecord, number);
        // One character per number holds only while a mark is 0 to 9: mark 2 becomes '2'.
        digits.append(QChar(u'0' + mark));
    }
    return digits;
}

bool submit(TierBoard &board, int listIndex, bool canWrite)
{
    const int row = board.selectedRow(listIndex);
    if (row == TierBoard::NoRow)
        return false;
    board.setMark(listIndex, row, canWrite ? MarkGreen : MarkRed);
    return true;
}

void clearTierMarks(TierBoard &board, Mark mark)
{
    for (int tier = 0; tier < TierBoard::TierListCount; ++tier)
        board.replaceMarks(tier, mark, MarkPlain);
}

void clearBlue(TierBoard &board, int testList)
{
    // The box is list 13, so 13 or a negative index changes nothing.
    if (testList >= 0 && testList < TierBoard::TierListCount)
        board.replaceMarks(testList, MarkBlue, MarkPlain);
}

} // namespace Record
