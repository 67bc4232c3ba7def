#pragma once

#include "boarditem.h"
#include "printsheet.h"
#include "worksheetsource.h"

#include <QList>
#include <QString>

class CharacterInventory;
class TierBoard;
struct DictationTables;

// What the dictation window prints: the page print.htm of the test picks or of a
// range of numbers, and the PDF worksheet sources of the same characters, of the
// new-character box and of today's review sitting. Made from the board as it stands
// and the tables of the run; it keeps nothing of its own.
class DictationSheets
{
public:
    DictationSheets(const TierBoard &board, const CharacterInventory &inventory, const DictationTables &tables);

    // The blue picks of the test tier testList.
    QString testPage(int testList) const;
    WorksheetSource testWorksheet(int testList) const;
    // The numbers of range, clipped to the inventory; the worksheet's title names the
    // numbers printed.
    QString rangePage(const PrintSheet::Range &range) const;
    WorksheetSource rangeWorksheet(const PrintSheet::Range &range) const;
    // The learner's box: its own words blank its characters first, as a lesson's
    // words do.
    WorksheetSource boxWorksheet(const QList<BoardItem> &box) const;
    // The characters of the numbers left in today's sitting.
    WorksheetSource reviewWorksheet(const QList<int> &sitting) const;

private:
    QString pageFor(const QList<PrintSheet::SheetCharacter> &characters) const;
    WorksheetSource worksheetFor(const QString &title, const QStringList &texts,
                                 const QString &preferredWords = {}) const;

    const TierBoard &m_board;
    const CharacterInventory &m_inventory;
    const DictationTables &m_tables;
};
