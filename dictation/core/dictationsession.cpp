/*
 * Runs a dictation from loading the files to saving them. read gathers the box, inventory and
 * record without touching a session, and load moves them into the board, from which items are then
 * picked. dictate stores the current list and entry in the shared DictationState and keeps the
 * rows, hints and tile count that revealTiles and reveal use later. The mark offer runs alongside:
 * it starts with the item, is settled just before the answer shows, and submit reads it for the
 * record.
 */
#include "dictationsession.h"

#include "appdir.h"
#include "autointerval.h"
#include "boardfill.h"
#include "characterinventory.h"
#include "dictationphrase.h"
#include "dictationstate.h"
#include "lexicon.h"
#include "newcharacterbox.h"
#include "placeholder.h"
#include "record.h"
#include "reviewschedule.h"

namespace {
// Number 0 counts as well, and numbers without a character are skipped. A character held under two
// numbers ends up with the higher one, since a later insert replaces the earlier.
QHash<QString, int> numbersOf(const CharacterInventory &inventory)
{
    QHash<QString, int> numbers;
    for (int number = 0; number <= inventory.highestNumber(); ++number) {
        const QString character = inventory.character(number);
        if (!character.isEmpty())
            numbers.insert(character, number);
    }
    return numbers;
}
} // namespace

DictationSession::DictationSession(DictationFrontEnd &frontEnd, DictationWindowFrontEnd &window, DictationState &state,
                                   DictationTables tables)
    : m_frontEnd(frontEnd)
    , m_window(window)
    , m_state(state)
    , m_tables(std::move(tables))
{ }

const QString &DictationSession::currentEntry() const
{
    return m_state.currentEntry;
}

DictationSession::Files DictationSession::read(const AppDir &dir, const DictationTables &tables)
{
    Files files;
    files.box = NewCharacterBox::itemsFromFileText(dir.readTextFile(NewCharacterBox::FileName));
    files.inventory = tables.inventory.get();
    files.numbers = numbersOf(files.inventory);
    files.record = Record::fromFileText(dir.readTextFile(Record::FileName));
    files.tiers = tierLists(files.inventory, files.record, tables.polyphones);
    return files;
}

void DictationSession::load(const AppDir &dir, Files files)
{
    m_dir = &dir;
    m_board.setItems(TierBoard::BoxIndex, std::move(files.box));
    m_inventory = std::move(files.inventory);
    m_numbers = std::move(files.numbers);
    m_record = std::move(files.record);
    for (int tier = 0; tier < TierBoard::TierListCount; ++tier)
        m_board.setItems(tier, std::move(files.tiers[tier]));

    // Planning reads the tier lists and the record digits, so it comes after both are in place.
    if (ReviewSchedule *schedule = m_state.reviewSchedule) {
        planSitting(*schedule);
        m_window.showReviewCaption(schedule->sittingCaption());
    }
    m_frontEnd.after(FirstTipDelayMs, [this] { m_frontEnd.speak(FirstTip); });
}

void DictationSession::select(int list, int row)
{
    m_board.select(list, row);
}

void DictationSession::dictate(int list, int row)
{
    const BoardItem *item = m_board.itemAt(list, row);
    if (!item)
        return;
    // Auto mode passes over what the learner can already write.
    if (m_mode == Mode::Auto && item->mark == MarkGreen) {
        // dictateNext counts from the selected row, so the green row is selected first. With rows
        // 4 and 5 green and 6 not, a click on 4 dictates row 6.
        m_state.currentList = list;
        m_board.select(list, row);
        dictateNext();
        return;
    }
    m_window.hideTips();

    // The list's selection decides the item; the clicked row stands in when the
    // list has none yet.
    const BoardItem *selected = m_board.selectedItem(list);
    const BoardItem &dictated = selected ? *selected : *item;
    m_state.currentList = list;
    m_state.currentEntry = dictated.entry;
    const QString entry = dictated.entry;

    const DictationPlan plan =
        planDictation(entry, dictated.polyphone, list, m_tables.polyphones, m_tables.pinyin.get());
    // At least one tile, and no more than there are labels: 1 tile with 3 readings stays 1, and a
    // plan without labels gives 0, raised to 1.
    m_tiles = std::max(1, std::min(plan.tiles, plan.count()));
    m_hints.clear();
    for (const DictationPlan::PinyinLabel &label : plan.labels)
        m_hints.append(label.hint);
    const Lexicon::Texts &lexicon = m_tables.lexicon.get();
    // Kept in the order of the row indexes: the loop pairs source r with row r, and the spoken
    // phrase below takes its word from the Words row.
    const std::array<const QString *, WordPanel::RowCount> sources = {&lexicon.words, &lexicon.idioms, &lexicon.poems};
    for (int r = 0; r < WordPanel::RowCount; ++r) {
        const QStringList texts = WordPanel::rowTexts(*sources[r], entry);
        m_rows[r] = texts.isEmpty() ? QStringList{Lexicon::NothingFound} : texts;
    }
    m_frontEnd.showDictation(entry, plan, dictated.polyphone, m_rows);
    m_offer.startCharacter();
    m_window.offerMark(m_offer.canWrite());

    // Set for gesture-only too: the delay is then 0, which stops a timer still running from the
    // previous item.
    m_frontEnd.setRevealTimer(revealDelayMs());
    if (!entry.isEmpty()) {
        const QString firstWord = m_rows[WordPanel::Words].value(0);
        // With the placeholder filled in, ○人 for 大 becomes 大人, which spokenReading compares with
        // the readings' example words. A copy is changed because dictationPhrase takes the blanked
        // label.
        const QString word = QString(firstWord).replace(Placeholder, entry);
        m_frontEnd.speak(dictationPhrase(entry, firstWord, spokenReading(plan, word)));
    }
}

void DictationSession::dictateNext()
{
    const int list = m_state.currentList;
    int row = m_board.selectedRow(list) + 1;
    if (m_mode == Mode::Auto) {
        while (m_board.itemAt(list, row) && m_board.itemAt(list, row)->mark == MarkGreen)
            ++row;
    }
    if (!m_board.itemAt(list, row))
        return;
    // dictate prefers the list's selected item to the row it is given, so without this step it
    // would dictate the previous item again.
    m_board.select(list, row);
    dictate(list, row);
}

void DictationSession::revealTiles()
{
    // Stopped first, so the timer does not reveal again after a gesture came before it.
    m_frontEnd.setRevealTimer(0);
    settleMark();
    m_frontEnd.showTiles(revealedTiles(m_state.currentEntry, m_tiles));
}

// Called by both revealTiles and submit; the lock makes the second call for an item return at
// once, so the writing is graded once. When the pad gives no grade, the mark stays as offered.
void DictationSession::settleMark()
{
    if (m_offer.locked())
        return;
    if (const std::optional<bool> grade = m_frontEnd.gradeWriting())
        m_offer.graded(*grade);
    m_offer.lock();
    m_window.offerMark(m_offer.canWrite());
}

void DictationSession::writingGraded(bool correct)
{
    if (m_offer.graded(correct))
        m_window.offerMark(correct);
}

void DictationSession::chooseMark(bool canWrite)
{
    m_offer.choose(canWrite);
    m_window.offerMark(canWrite);
}

void DictationSession::reveal()
{
    // The tiles go first, since that settles the mark before the rows give the answer away.
    revealTiles();
    const bool entryHeadsWords = WordPanel::revealEntry(m_rows, m_hints, m_state.currentEntry);
    m_frontEnd.showRevealedRows(m_rows, m_hints, entryHeadsWords);
}

void DictationSession::submit()
{
    const int list = m_state.currentList;
    if (m_board.selectedRow(list) == TierBoard::NoRow)
        return;
    // Settling comes before canWrite is read, so a grade from the pad still reaches the record.
    settleMark();
    const bool canWrite = m_offer.canWrite();
    Record::submit(m_board, list, canWrite);
    // Logged before the record is written: during a sitting the answer also marks the character on
    // its tier, and the digits are taken from the board. The selected item exists because of the
    // row check above.
    const bool sittingDone = logAnswer(*m_board.selectedItem(list), canWrite);
    writeRecord();
    reveal();
    if (sittingDone)
        m_frontEnd.inform(SittingDone);
}

void DictationSession::writeRecord()
{
    // A failure here is told when the window closes and saves again.
    if (m_dir)
        m_dir->writeTextFile(Record::FileName, recordDigits());
}

QString DictationSession::recordDigits() const
{
    return Record::digits(m_board, m_record);
}

// Words of several characters are not in the table and give -1. Callers test for a negative
// number, as 0 can be a real one.
int DictationSession::numberOf(const QString &entry) const
{
    return m_numbers.value(entry, -1);
}

// With the new-character box as current list there is no tier to go by, and tier 0 stands in.
int DictationSession::currentTier() const
{
    return m_state.currentList < TierBoard::TierListCount ? m_state.currentList : 0;
}

void DictationSession::setMode(Mode mode)
{
    m_mode = mode;
    if (mode == Mode::Auto)
        m_frontEnd.inform(AutoModeMessage);
    // Applied for every mode, so leaving auto mode stops the clock. The interval itself is kept
    // for the next time.
    applyAutoTimer();
}

void DictationSession::setAutoInterval(const QString &secondsText)
{
    m_autoIntervalMs = autoIntervalMs(secondsText);
    applyAutoTimer();
}

void DictationSession::applyAutoTimer()
{
    m_frontEnd.setAutoTimer(m_mode == Mode::Auto ? m_autoIntervalMs : 0);
}

int DictationSession::revealDelayMs() const
{
    switch (m_revealDelay) {
    case RevealDelay::ThreeSeconds:
        return 3000;
    case RevealDelay::FiveSeconds:
        return 5000;
    case RevealDelay::SevenSeconds:
        return 7000;
    case RevealDelay::GestureOnly:
        break;
    }
    return 0;
}

bool DictationSession::save(const AppDir &dir)
{
    // Nothing is dictated or revealed while the window goes.
    m_frontEnd.setRevealTimer(0);
    m_frontEnd.setAutoTimer(0);
    // Cleared before the digits are taken below, so the test picks are written as plain marks.
    Record::clearBlue(m_board, m_state.test.tier);
    // The box text comes from learnersBox, not from the board, whose box list shows the review
    // characters during a sitting.
    const std::pair<QString, QString> files[] = {
        {NewCharacterBox::FileName, NewCharacterBox::fileText(m_sitting.learnersBox())},
        {Record::FileName, Record::digits(m_board, m_record)},
    };
    // A failed write leaves its old file whole and does not keep the next one from
    // being tried.
    bool keepOpen = false;
    for (const auto &[name, text] : files) {
        // The learner is asked only about a file that failed. Wanting to stay for one of them is
        // enough to make save return false.
        if (!dir.writeTextFile(name, text) && m_frontEnd.keepOpenAfterFailedSave(name))
            keepOpen = true;
    }
    return !keepOpen;
}
