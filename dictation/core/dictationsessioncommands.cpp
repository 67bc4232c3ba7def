// The dictation session's commands of the new-character box, the marks, test mode,
// character lookup and the worksheets.
#include "dictationsession.h"

#include "characterlookup.h"
#include "dictationstate.h"
#include "newcharacterbox.h"
#include "record.h"
#include "reviewschedule.h"

void DictationSession::moveToBox()
{
    if (!NewCharacterBox::copyIn(m_board, m_state.currentList))
        m_frontEnd.inform(NewCharacterBox::AlreadyInBox);
}

void DictationSession::removeFromBox()
{
    m_board.remove(TierBoard::BoxIndex, m_board.selectedRow(TierBoard::BoxIndex));
}

void DictationSession::clearBox()
{
    m_board.clear(TierBoard::BoxIndex);
}

void DictationSession::appendToBox(const QString &characters, const QString &words)
{
    stopReview();
    NewCharacterBox::appendTextbookEntries(m_board, characters, words);
}

void DictationSession::clearTierMarks(Mark mark)
{
    Record::clearTierMarks(m_board, mark);
}

void DictationSession::clearTestPick()
{
    Record::clearBlue(m_board, m_state.test.tier);
}

void DictationSession::pickTest(const TestPick::Options &options, RandomSource &random)
{
    m_state.test = options;
    if (const std::optional<int> onlyLeft =
            TestPick::pick(m_board, options.tier, options.count, options.includeGreen, random))
        m_frontEnd.inform(TestPick::onlyLeftMessage(*onlyLeft));
}

const TestPick::Options &DictationSession::testOptions() const
{
    return m_state.test;
}

void DictationSession::lookUp(const QString &typed)
{
    if (const std::optional<QString> number = CharacterLookup::lookUp(m_board, typed))
        m_frontEnd.inform(CharacterLookup::foundMessage(*number));
}

QString DictationSession::testSheet() const
{
    return sheetFor(PrintSheet::testSheetCharacters(m_board, m_state.test.tier));
}

QString DictationSession::rangeSheet(const PrintSheet::Range &range)
{
    m_state.printRange = range;
    return sheetFor(PrintSheet::rangeSheetCharacters(m_inventory, range.first, range.last));
}

const PrintSheet::Range &DictationSession::printRange() const
{
    return m_state.printRange;
}

namespace {
QStringList charactersOf(const QList<PrintSheet::SheetCharacter> &sheet)
{
    QStringList characters;
    for (const PrintSheet::SheetCharacter &c : sheet)
        characters.append(c.character);
    return characters;
}
} // namespace

WorksheetSource DictationSession::testWorksheet() const
{
    return worksheetFor(QStringLiteral("测试的字"),
                        charactersOf(PrintSheet::testSheetCharacters(m_board, m_state.test.tier)));
}

WorksheetSource DictationSession::rangeWorksheet(const PrintSheet::Range &range)
{
    m_state.printRange = range;
    const QList<PrintSheet::SheetCharacter> sheet =
        PrintSheet::rangeSheetCharacters(m_inventory, range.first, range.last);
    // The title names the numbers printed, after clipping to the inventory.
    const PrintSheet::Range printed =
        sheet.isEmpty() ? range : PrintSheet::Range{sheet.first().number, sheet.last().number};
    return worksheetFor(QStringLiteral("第%1号到第%2号字").arg(printed.first).arg(printed.last), charactersOf(sheet));
}

WorksheetSource DictationSession::boxWorksheet() const
{
    QStringList entries;
    QStringList words;
    for (const BoardItem &item : m_sitting.learnersBox()) {
        entries.append(item.entry);
        if (item.entry.size() > 1)
            words.append(item.entry);
    }
    // The box's own words blank its characters first, as a lesson's words do.
    return worksheetFor(QStringLiteral("生字框"), entries, words.join(u' '));
}

WorksheetSource DictationSession::reviewWorksheet()
{
    QStringList characters;
    if (ReviewSchedule *schedule = m_state.reviewSchedule) {
        if (!m_sitting.running())
            planSitting(*schedule);
        for (const int number : schedule->sitting())
            characters.append(m_inventory.character(number));
    }
    return worksheetFor(QStringLiteral("今日复习"), characters);
}

WorksheetSource DictationSession::worksheetFor(const QString &title, const QStringList &texts,
                                               const QString &preferredWords) const
{
    return WorksheetSource::make(title, texts, m_tables.pinyin.get(), m_tables.lexicon->words, preferredWords);
}

QString DictationSession::sheetFor(const QList<PrintSheet::SheetCharacter> &characters) const
{
    return PrintSheet::pageFor(characters, m_tables.pinyin.get(), m_tables.lexicon->words);
}
