/*
 * Turns the board's test picks, a range of numbers, the box or a review sitting into printable
 * output. Each public method gathers its characters, then passes them to pageFor for the page or
 * to worksheetFor for a worksheet source, where the pinyin and word tables join in. The page and
 * the worksheet of one selection collect through the same PrintSheet function, so they list the
 * same characters.
 */
#include "dictationsheets.h"

#include "characterinventory.h"
#include "dictationtables.h"
#include "tierboard.h"

namespace {
QStringList charactersOf(const QList<PrintSheet::SheetCharacter> &sheet)
{
    QStringList characters;
    for (const PrintSheet::SheetCharacter &c : sheet)
        characters.append(c.character);
    return characters;
}
} // namespace

// Only references are kept, so the board, the inventory and the tables must outlive this object.
DictationSheets::DictationSheets(const TierBoard &board, const CharacterInventory &inventory,
                                 const DictationTables &tables)
    : m_board(board)
    , m_inventory(inventory)
    , m_tables(tables)
{ }

QString DictationSheets::testPage(int testList) const
{
    return pageFor(PrintSheet::testSheetCharacters(m_board, testList));
}

WorksheetSource DictationSheets::testWorksheet(int testList) const
{
    return worksheetFor(QStringLiteral("测试的字"), charactersOf(PrintSheet::testSheetCharacters(m_board, testList)));
}

QString DictationSheets::rangePage(const PrintSheet::Range &range) const
{
    return pageFor(PrintSheet::rangeSheetCharacters(m_inventory, range.first, range.last));
}

WorksheetSource DictationSheets::rangeWorksheet(const PrintSheet::Range &range) const
{
    const QList<PrintSheet::SheetCharacter> sheet =
        PrintSheet::rangeSheetCharacters(m_inventory, range.first, range.last);
    // The title takes its numbers from the clipped sheet: asking for 6800 down to 6700 gives 6729
    // and 6700. An empty sheet has no first or last element to read, so the requested range stands
    // in.
    const PrintSheet::Range printed =
        sheet.isEmpty() ? range : PrintSheet::Range{sheet.first().number, sheet.last().number};
    return worksheetFor(QStringLiteral("第%1号到第%2号字").arg(printed.first).arg(printed.last), charactersOf(sheet));
}

WorksheetSource DictationSheets::boxWorksheet(const QList<BoardItem> &box) const
{
    QStringList entries;
    QStringList words;
    for (const BoardItem &item : box) {
        entries.append(item.entry);
        // Entries 大, 小 and 大小 all go onto the worksheet, but only 大小 is also a preferred word.
        if (item.entry.size() > 1)
            words.append(item.entry);
    }
    return worksheetFor(QStringLiteral("生字框"), entries, words.join(u' '));
}

WorksheetSource DictationSheets::reviewWorksheet(const QList<int> &sitting) const
{
    QStringList characters;
    for (const int number : sitting)
        characters.append(m_inventory.character(number));
    return worksheetFor(QStringLiteral("今日复习"), characters);
}

QString DictationSheets::pageFor(const QList<PrintSheet::SheetCharacter> &characters) const
{
    // The tables are fetched at each call, not in the constructor, because they may still be
    // unbuilt when the window opens.
    return PrintSheet::pageFor(characters, m_tables.pinyin.get(), m_tables.lexicon->words);
}

WorksheetSource DictationSheets::worksheetFor(const QString &title, const QStringList &texts,
                                              const QString &preferredWords) const
{
    return WorksheetSource::make(title, texts, m_tables.pinyin.get(), m_tables.lexicon->words, preferredWords);
}
