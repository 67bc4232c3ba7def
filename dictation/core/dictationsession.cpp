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
// The numbers of a tier list in list order.
QList<int> tierNumbers(const TierBoard &board, int tier)
{
    QList<int> numbers;
    for (const BoardItem &item : board.items(tier))
        numbers.append(item.number.toInt());
    return numbers;
}
} // namespace

DictationSession::DictationSession(DictationFrontEnd &frontEnd, DictationState &state, DictationTables tables)
    : m_frontEnd(frontEnd)
    , m_state(state)
    , m_tables(std::move(tables))
{
}

const QString &DictationSession::currentEntry() const
{
    return m_state.currentEntry;
}

void DictationSession::load(const AppDir &dir)
{
    m_wordsText = dir.readTextFile(Lexicon::WordsFile);
    m_idiomsText = dir.readTextFile(Lexicon::IdiomsFile);
    m_poemsText = dir.readTextFile(Lexicon::PoemsFile);
    m_board.setItems(TierBoard::BoxIndex,
                     NewCharacterBox::itemsFromFileText(dir.readTextFile(NewCharacterBox::FileName)));
    m_inventory = CharacterInventory::load(dir);
    m_numbers.clear();
    for (int number = 0; number <= m_inventory.highestNumber(); ++number) {
        const QString character = m_inventory.character(number);
        if (!character.isEmpty())
            m_numbers.insert(character, number);
    }
    m_record = Record::fromFileText(dir.readTextFile(Record::FileName));
    fillTierLists(m_board, m_inventory, m_record, m_tables.polyphones);

    if (ReviewSchedule *schedule = m_state.reviewSchedule) {
        planSitting(*schedule);
        m_frontEnd.showReviewCaption(schedule->sittingCaption());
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
    if (m_mode == Mode::Auto && item->mark == MarkGreen)
        m_frontEnd.skipToNext();
    m_frontEnd.hideTips();

    // The list's selection decides the item; the clicked row stands in when the
    // list has none yet.
    const BoardItem *selected = m_board.selectedItem(list);
    const BoardItem &dictated = selected ? *selected : *item;
    m_state.currentList = list;
    m_state.currentEntry = dictated.entry;
    const QString entry = dictated.entry;

    const DictationPlan plan = planDictation(entry, dictated.polyphone, list, m_tables.polyphones, m_tables.pinyin.get());
    m_tiles = std::max(1, std::min(plan.tiles, plan.count()));
    m_hints.clear();
    for (const DictationPlan::PinyinLabel &label : plan.labels)
        m_hints.append(label.hint);
    const std::array<const QString *, WordPanel::RowCount> sources = {&m_wordsText, &m_idiomsText, &m_poemsText};
    for (int r = 0; r < WordPanel::RowCount; ++r) {
        const QStringList texts = WordPanel::rowTexts(*sources[r], entry);
        m_rows[r] = texts.isEmpty() ? QStringList{Lexicon::NothingFound} : texts;
    }
    m_frontEnd.showDictation(entry, plan, dictated.polyphone, m_rows);

    m_frontEnd.setRevealTimer(revealDelayMs());
    if (!entry.isEmpty()) {
        const QString firstWord = m_rows[WordPanel::Words].value(0);
        const QString word = QString(firstWord).replace(Placeholder, entry);
        m_frontEnd.speak(dictationPhrase(entry, firstWord, spokenReading(plan, word)));
    }
}

void DictationSession::revealTiles()
{
    m_frontEnd.setRevealTimer(0);
    m_frontEnd.showTiles(revealedTiles(m_state.currentEntry, m_tiles));
}

void DictationSession::reveal()
{
    revealTiles();
    const bool entryHeadsWords = WordPanel::revealEntry(m_rows, m_hints, m_state.currentEntry);
    m_frontEnd.showRevealedRows(m_rows, m_hints, entryHeadsWords);
}

void DictationSession::submit(bool canWrite)
{
    const int list = m_state.currentList;
    if (!Record::submit(m_board, list, canWrite))
        return;
    logAnswer(*m_board.selectedItem(list), canWrite);
    reveal();
}

void DictationSession::logAnswer(const BoardItem &item, bool canWrite)
{
    ReviewSchedule *schedule = m_state.reviewSchedule;
    const int number = numberOf(item.entry);
    if (!schedule || number < 0)
        return;
    if (m_reviewing && m_state.currentList == TierBoard::BoxIndex) {
        // The sitting's answer is the record's answer too.
        const int tier = CharacterInventory::tierOf(number);
        const int row = m_board.find(tier, BoardItem::keyOf(QString::number(number)));
        if (row != TierBoard::NoRow)
            m_board.setMark(tier, row, item.mark);
        m_answered.append(item);
        schedule->recordAnswer(number, item.entry, canWrite);
        showSitting(int(m_answered.size()) - 1);
        return;
    }
    schedule->recordAnswer(number, item.entry, canWrite);
    m_frontEnd.showReviewCaption(schedule->sittingCaption());
}

void DictationSession::planSitting(ReviewSchedule &schedule) const
{
    schedule.planSitting(tierNumbers(m_board, currentTier()), recordDigits());
}

void DictationSession::startReview()
{
    ReviewSchedule *schedule = m_state.reviewSchedule;
    if (!schedule || m_reviewing)
        return;
    planSitting(*schedule);
    if (schedule->sitting().isEmpty()) {
        m_frontEnd.inform(NothingToReview);
        return;
    }
    m_savedBox = m_board.items(TierBoard::BoxIndex);
    m_answered.clear();
    m_reviewing = true;
    m_frontEnd.showReviewSitting(true);
    showSitting(0);
    dictate(TierBoard::BoxIndex, 0);
}

void DictationSession::stopReview()
{
    if (!m_reviewing)
        return;
    m_reviewing = false;
    m_board.setItems(TierBoard::BoxIndex, std::exchange(m_savedBox, {}));
    m_answered.clear();
    m_frontEnd.showReviewSitting(false);
    if (ReviewSchedule *schedule = m_state.reviewSchedule)
        m_frontEnd.showReviewCaption(schedule->sittingCaption());
}

bool DictationSession::resetCurrent()
{
    ReviewSchedule *schedule = m_state.reviewSchedule;
    const int number = numberOf(m_state.currentEntry);
    if (!schedule || number < 0)
        return false;
    schedule->resetCharacter(number, m_state.currentEntry);
    if (m_reviewing)
        showSitting(m_board.selectedRow(TierBoard::BoxIndex));
    else
        m_frontEnd.showReviewCaption(schedule->sittingCaption());
    return true;
}

void DictationSession::showSitting(int selectedRow)
{
    // The answered characters stay on top with their marks, so Down moves on to
    // the next one still to ask; a miss is asked again further down.
    QList<BoardItem> items = m_answered;
    for (const int number : m_state.reviewSchedule->sitting()) {
        const int tier = CharacterInventory::tierOf(number);
        const BoardItem *onTier = m_board.itemAt(tier, m_board.find(tier, BoardItem::keyOf(QString::number(number))));
        BoardItem item = BoardItem::numbered(QString::number(number), onTier ? onTier->entry : QString());
        item.polyphone = onTier && onTier->polyphone;
        items.append(item);
    }
    // Keys stay unique although a missed character stands twice.
    for (int i = 0; i < items.size(); ++i)
        items[i].key = QStringLiteral("R%1").arg(i);
    m_board.setItems(TierBoard::BoxIndex, items);
    m_board.select(TierBoard::BoxIndex, selectedRow);
    m_frontEnd.showReviewCaption(m_state.reviewSchedule->sittingCaption());
}

const QList<BoardItem> &DictationSession::learnersBox() const
{
    return m_reviewing ? m_savedBox : m_board.items(TierBoard::BoxIndex);
}

QString DictationSession::recordDigits() const
{
    return Record::digits(m_board, m_record);
}

int DictationSession::numberOf(const QString &entry) const
{
    return m_numbers.value(entry, -1);
}

int DictationSession::currentTier() const
{
    return m_state.currentList < TierBoard::TierListCount ? m_state.currentList : 0;
}

void DictationSession::setMode(Mode mode)
{
    m_mode = mode;
    if (mode == Mode::Auto)
        m_frontEnd.inform(AutoModeMessage);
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
    Record::clearBlue(m_board, m_state.test.tier);
    const std::pair<QString, QString> files[] = {
        {NewCharacterBox::FileName, NewCharacterBox::fileText(learnersBox())},
        {Record::FileName, Record::digits(m_board, m_record)},
    };
    // A failed write leaves its old file whole and does not keep the next one from
    // being tried.
    bool keepOpen = false;
    for (const auto &[name, text] : files) {
        if (!dir.writeTextFile(name, text) && m_frontEnd.keepOpenAfterFailedSave(name))
            keepOpen = true;
    }
    return !keepOpen;
}
