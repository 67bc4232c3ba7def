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
    const CharacterInventory inventory = CharacterInventory::load(dir);
    m_inventoryLines = inventory.lines();
    m_record = Record::fromFileText(dir.readTextFile(Record::FileName));
    fillTierLists(m_board, inventory, m_record, m_tables.polyphones);

    m_frontEnd.after(PinyinDelayMs, [this] { m_state.pinyin = m_tables.assemblePinyin(); });
    m_frontEnd.after(FirstTipDelayMs, [this] { m_frontEnd.speak(FirstTip); });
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

    const DictationPlan plan = planDictation(entry, dictated.polyphone, list, m_tables.polyphones, m_state.pinyin);
    m_tiles = std::max(1, std::min(plan.tiles, plan.count()));
    m_hints.clear();
    for (const DictationPlan::PinyinLabel &label : plan.labels)
        m_hints.append(label.hint);
    const std::array<const QString *, WordPanel::RowCount> sources = {&m_wordsText, &m_idiomsText, &m_poemsText};
    for (int r = 0; r < WordPanel::RowCount; ++r) {
        const QStringList texts = WordPanel::rowTexts(*sources[r], entry);
        m_rows[r] = texts.isEmpty() ? QStringList{Lexicon::NothingFound} : texts;
    }
    m_frontEnd.showDictation(plan, dictated.polyphone, m_rows);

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
    if (Record::submit(m_board, m_state.currentList, canWrite))
        reveal();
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
    Record::clearBlue(m_board, m_state.testTier);
    const std::pair<QString, QString> files[] = {
        {NewCharacterBox::FileName, NewCharacterBox::fileText(m_board.items(TierBoard::BoxIndex))},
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
