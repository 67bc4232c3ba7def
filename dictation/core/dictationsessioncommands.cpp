// The dictation session's commands of the new-character box, the marks, test mode,
// character lookup and the worksheets (made by DictationSheets).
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
    // Goes by the box's own selection, not by the current list, so it can differ from the item
    // being dictated.
    m_board.remove(TierBoard::BoxIndex, m_board.selectedRow(TierBoard::BoxIndex));
}

void DictationSession::clearBox()
{
    m_board.clear(TierBoard::BoxIndex);
}

void DictationSession::appendToBox(const QString &characters, const QString &words)
{
    // During a sitting the box list holds the review characters. Stopping first brings the
    // learner's box back, so the new entries join that one.
    stopReview();
    NewCharacterBox::appendTextbookEntries(m_board, characters, words);
}

void DictationSession::clearTierMarks(Mark mark)
{
    Record::clearTierMarks(m_board, mark);
}

void DictationSession::clearTestPick()
{
    // The tier is the one stored by the last pickTest, whatever list is being dictated now.
    Record::clearBlue(m_board, m_state.test.tier);
}

void DictationSession::pickTest(const TestPick::Options &options, RandomSource &random)
{
    // Stored before picking, so that clearTestPick, the test sheets and save all work on the tier
    // that is about to turn blue.
    m_state.test = options;
    // pick returns a number only when fewer items were left than asked for; otherwise nothing is
    // told.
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
    return m_sheets.testPage(m_state.test.tier);
}

QString DictationSession::rangeSheet(const PrintSheet::Range &range)
{
    m_state.printRange = range;
    return m_sheets.rangePage(range);
}

const PrintSheet::Range &DictationSession::printRange() const
{
    return m_state.printRange;
}

WorksheetSource DictationSession::testWorksheet() const
{
    return m_sheets.testWorksheet(m_state.test.tier);
}

WorksheetSource DictationSession::rangeWorksheet(const PrintSheet::Range &range)
{
    m_state.printRange = range;
    return m_sheets.rangeWorksheet(range);
}

WorksheetSource DictationSession::boxWorksheet() const
{
    // Passed in rather than read from the board, because the board's box list belongs to the
    // review while a sitting runs.
    return m_sheets.boxWorksheet(m_sitting.learnersBox());
}

WorksheetSource DictationSession::reviewWorksheet()
{
    ReviewSchedule *schedule = m_state.reviewSchedule;
    // Without a schedule the worksheet is made from an empty list.
    if (!schedule)
        return m_sheets.reviewWorksheet({});
    // A running sitting is taken as it stands, since planning again would replace what is left of
    // it.
    if (!m_sitting.running())
        planSitting(*schedule);
    return m_sheets.reviewWorksheet(schedule->sitting());
}
