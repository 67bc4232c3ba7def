#pragma once

#include "characterinventory.h"
#include "dictationfrontend.h"
#include "dictationsheets.h"
#include "dictationtables.h"
#include "dictationwindowfrontend.h"
#include "lexicon.h"
#include "markoffer.h"
#include "printsheet.h"
#include "reviewsitting.h"
#include "sharedtable.h"
#include "testpick.h"
#include "tierboard.h"
#include "worksheetsource.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

class AppDir;
class RandomSource;
class ReviewSchedule;
struct DictationState;

// The dictation back end: loading the board, dictating an item, revealing it,
// recording right or wrong, the new-character box, clearing marks, the test pick,
// character lookup, the worksheets, the reveal delay and the modes, and saving when
// the window goes. Every change to the board goes through it; windows read the board
// as it stands. It talks to its display (DictationFrontEnd) and to the window around
// it (DictationWindowFrontEnd), and keeps no widget. Questions before
// a change that cannot be undone are the window's to ask.
class DictationSession
{
public:
    // How the item is revealed: after a delay, or only by a gesture.
    enum class RevealDelay { ThreeSeconds, FiveSeconds, SevenSeconds, GestureOnly };
    enum class Mode { Manual, Test, Auto };

    static inline const QString FirstTip = QStringLiteral(
        "数字代表一个汉字，用鼠标单击数字开始听写，然后按向下键切换到其他汉字，鼠标双击或者向左键显示汉字");
    static inline const QString AutoModeMessage =
        QStringLiteral("在下面的列表框里先点击一个汉字，然后软件会按照设定的时间自动听写下一个汉字。");
    static inline const QString NothingToReview = QStringLiteral("今天要复习的字都复习完了，明天再来吧！");
    static inline const QString SittingDone = QStringLiteral("今天的复习完成了！明天再来吧。");
    // Milliseconds from the load to the first tip.
    static constexpr int FirstTipDelayMs = 500;

    DictationSession(DictationFrontEnd &frontEnd, DictationWindowFrontEnd &window, DictationState &state,
                     DictationTables tables);

    // What start-up reads from the folder, the new-character box and the record, with
    // the run's inventory and the tier lists filled from them. Reading touches no session, so
    // a window reads on a thread of its own while it builds its controls.
    struct Files
    {
        QList<BoardItem> box;
        CharacterInventory inventory;
        QHash<QString, int> numbers; // character -> inventory number
        // The record as read; it keeps the digits of numbers the board lacks.
        QString record;
        std::array<QList<BoardItem>, TierBoard::TierListCount> tiers;
    };
    static Files read(const AppDir &dir, const DictationTables &tables);

    // Start-up: the files read from dir fill the board; the first tip is spoken after
    // FirstTipDelayMs. The record
    // is written back to dir after every answer, so it must outlive the session.
    void load(const AppDir &dir, Files files);
    void load(const AppDir &dir) { load(dir, read(dir, m_tables)); }

    const TierBoard &board() const { return m_board; }
    const QString &currentEntry() const;

    // The learner moved the selection of list to row; TierBoard::NoRow clears it.
    void select(int list, int row);
    // The learner picked row of list: it is dictated. In auto mode an item marked
    // 会写 is passed over for the next one that is not.
    void dictate(int list, int row);
    // The Down key and auto mode's clock: the row after the current one is
    // dictated; at the end of the list nothing happens.
    void dictateNext();
    // The reveal timer: the writing is graded, then the tiles show the item.
    void revealTiles();
    // A gesture (double click, Left key): the tiles and the rows show the item.
    void reveal();

    // The pad graded the writing ("检查"); after the reveal it counts for nothing.
    void writingGraded(bool correct);
    // The learner chose 会写 (true) or 不会写 by hand.
    void chooseMark(bool canWrite);
    // "提交记录": the writing is graded if the answer has not shown yet, the current
    // item is marked with the mark offered, the record is written, then the item
    // is revealed.
    void submit();

    void setRevealDelay(RevealDelay delay) { m_revealDelay = delay; }
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    // The seconds typed for auto mode.
    void setAutoInterval(const QString &secondsText);

    // "移入生字": the current item joins the new-character box; the learner is told
    // when it is there already (or nothing is picked).
    void moveToBox();
    // "删除生字": the box's selected item leaves it.
    void removeFromBox();
    // "清空生字"
    void clearBox();
    // The textbook lesson's characters and words join the new-character box.
    void appendToBox(const QString &characters, const QString &words);

    // "删红" and "删绿": every tier item marked red (or green) becomes plain.
    void clearTierMarks(Mark mark);
    // "删蓝": the test tier's picks become plain.
    void clearTestPick();
    // "开始": the options become the test's, then items of its tier turn blue; the
    // learner is told when fewer are left than asked for.
    void pickTest(const TestPick::Options &options, RandomSource &random);
    const TestPick::Options &testOptions() const;

    // "查字": the first character of typed turns bold on the board and its number
    // is told; a character the tiers lack does nothing.
    void lookUp(const QString &typed);

    // The worksheet pages: the test tier's picks, or a range of numbers, which
    // becomes the range chosen.
    QString testSheet() const;
    QString rangeSheet(const PrintSheet::Range &range);
    const PrintSheet::Range &printRange() const;
    // The same characters as PDF worksheet sources; and the new-character box (the
    // learner's own, also during 今日复习) and what today's review sitting has left,
    // planned afresh over the current tier outside a sitting.
    WorksheetSource testWorksheet() const;
    WorksheetSource rangeWorksheet(const PrintSheet::Range &range);
    WorksheetSource boxWorksheet() const;
    WorksheetSource reviewWorksheet();

    // 今日复习: the box list shows today's characters of the schedule, due ones
    // first; answers mark them on their tier too, and a miss comes back later in the
    // sitting. Stopping gives the learner's box back.
    void startReview();
    void stopReview();
    bool reviewing() const { return m_sitting.running(); }
    // The current character becomes new to the schedule. False when there is no
    // schedule or the current entry is no character of the inventory.
    bool resetCurrent();
    // The record's digits as they stand now, marks not yet saved included.
    QString recordDigits() const;

    // Saving as the window goes; the timers stop first. False when a file could not
    // be written and the learner keeps the window open to try again.
    bool save(const AppDir &dir);

private:
    void applyAutoTimer();
    // The grade of the writing, once, before the answer shows.
    void settleMark();
    // 记录.txt as it stands, so a crash loses no answer.
    void writeRecord();
    int revealDelayMs() const;
    // The inventory number of a single character, or -1.
    int numberOf(const QString &entry) const;
    // Today's sitting over the current tier.
    void planSitting(ReviewSchedule &schedule);
    // True when the answer was the last of today's sitting.
    bool logAnswer(const BoardItem &item, bool canWrite);
    // The tier new characters of a sitting come from: the one dictated last.
    int currentTier() const;

    DictationFrontEnd &m_frontEnd;
    DictationWindowFrontEnd &m_window;
    DictationState &m_state;
    const AppDir *m_dir = nullptr;
    DictationTables m_tables;
    TierBoard m_board;

    // Read beside the window as it opens (the inventory the run's own).
    CharacterInventory m_inventory;
    QHash<QString, int> m_numbers;
    QString m_record;

    ReviewSitting m_sitting{m_board};
    DictationSheets m_sheets{m_board, m_inventory, m_tables};

    // What the display shows of the current item.
    int m_tiles = 1;
    WordPanel::Rows m_rows;
    QStringList m_hints;

    MarkOffer m_offer;

    RevealDelay m_revealDelay = RevealDelay::GestureOnly;
    Mode m_mode = Mode::Manual;
    int m_autoIntervalMs = 0;
};
