/*
 * Checks the dictation logic without a window, through the calls it makes on a recording front
 * end. Fixture writes a tiny inventory and word lists into a temporary folder and joins the
 * session to the shared state and to a front end that logs calls, spoken text and timer settings.
 * Most tests write any record or box file first, call loadAndSettle() to load it and empty the
 * logs, then act and compare the log, the board or the files. The log keeps the order of calls, so
 * a changed order fails even where the end result is the same.
 */
#include "appdir.h"
#include "characterinventory.h"
#include "dictationsession.h"
#include "dictationstate.h"
#include "fakeservices.h"
#include "lexicon.h"
#include "newcharacterbox.h"
#include "printsheet.h"
#include "record.h"
#include "recordingfrontend.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>

// Lets a Mark be a column of a data table, whose cells are stored as QVariant.
Q_DECLARE_METATYPE(Mark)

namespace {

// 大 is the only character with two readings here, so it alone is treated as a polyphone in these
// tests.
PolyphoneTable smallPolyphones()
{
    return PolyphoneTable(QStringLiteral("[大](dà dài){如临大敌 大夫}\r\n"));
}

// Already built, so no test that uses it has to wait. Tones are digits: da4 is printed as dà on a
// sheet, while the spoken text keeps the digit, as in wo3.
SharedTable<PinyinDictionary> smallPinyin()
{
    return SharedTable<PinyinDictionary>::ready(PinyinDictionary(QStringLiteral("的 de5\r\n大 da4\r\n我 wo3\r\n")));
}

// Numbers 6729 的, 6728 大, 6727 我 head tier 0; the rest are 一.
struct Fixture
{
    // The order of these members matters. The session is built last from the others and destroyed
    // first, so its references stay valid for its whole life, and the folder is removed last.
    QTemporaryDir folder;
    AppDir dir{folder.path()};
    DictationState state;
    RecordingFrontEnd frontEnd;
    DictationSession session;

    // The word files are those the fixture writes into dir, read on the first dictation.
    explicit Fixture(PolyphoneTable polyphones = smallPolyphones(),
                     SharedTable<PinyinDictionary> pinyin = smallPinyin())
        : session(
            frontEnd, frontEnd, state,
            {std::move(polyphones), std::move(pinyin), CharacterInventory::shared(dir), Lexicon::Texts::shared(dir)})
    {
        // The line index is the character's number, and the board counts down from the top: 6729
        // is row 0, 6728 row 1 and 6727 row 2 of tier 0. This runs after the session has been
        // built, so the tables handed to it above must not read their files at once.
        QStringList lines(CharacterInventory::CharacterCount, QStringLiteral("一"));
        lines[6727] = QStringLiteral("我|99");
        lines[6728] = QStringLiteral("大|99");
        lines[6729] = QStringLiteral("的|99");
        dir.writeTextFile(CharacterInventory::FileName, lines.join(QStringLiteral("\r\n")));
        dir.writeTextFile(Lexicon::WordsFile, QStringLiteral("\r\n我们\r\n大人\r\n伟大"));
        dir.writeTextFile(Lexicon::IdiomsFile, QStringLiteral("\r\n如临大敌"));
        dir.writeTextFile(Lexicon::PoemsFile, QStringLiteral("\r\n床前明月光"));
    }

    // Write record and box files before calling this, since load() reads them.
    void loadAndSettle()
    {
        session.load(dir);
        // Runs the delayed first tip now; left pending, it could turn up later among the calls a
        // test compares.
        frontEnd.runPending();
        frontEnd.calls.clear();
        frontEnd.spoken.clear();
    }

    // Picks row of list as a click on the list does: selection first.
    void pick(int list, int row)
    {
        // Submitting, moving to the box and stepping on all work from the selected row, so
        // dictating without this would leave them with nothing to act on.
        session.select(list, row);
        session.dictate(list, row);
    }

    // The marks of tier 0's first rows, as digits.
    QString marksOfTierZero(int rows) const
    {
        // Works because the values of Mark are the digits of the record: green gives 2, red 3. The
        // result can be compared directly with the text of a record file.
        QString digits;
        for (int row = 0; row < rows; ++row)
            digits += QChar(u'0' + session.board().itemAt(0, row)->mark);
        return digits;
    }

    // Entries without their numbers, in box order.
    QStringList boxEntries() const
    {
        QStringList entries;
        for (const BoardItem &item : session.board().items(TierBoard::BoxIndex))
            entries.append(item.entry);
        return entries;
    }
};

} // namespace

// The order of a dictation, its reveal, the modes and saving, seen from the front end.
class TestDictationSession : public QObject
{
    Q_OBJECT
private slots:
    void loadFillsTheBoardThenSchedulesTheFirstTip()
    {
        Fixture f;
        // Called directly instead of through loadAndSettle(), which would have wiped the log this
        // test looks at.
        f.session.load(f.dir);
        QCOMPARE(f.session.board().itemAt(0, 1)->entry, QStringLiteral("大"));
        // The tip is only scheduled at this point. It is spoken when the pending work runs, so
        // loading itself stays silent.
        QCOMPARE(f.frontEnd.calls, QStringList{"after 500"});
        QVERIFY(f.frontEnd.spoken.isEmpty());
        f.frontEnd.runPending();
        QCOMPARE(f.frontEnd.spoken, QStringList{DictationSession::FirstTip});
    }

    // The program's dictionary may still be in the making when the window loads:
    // loading never waits for it, the first dictation does.
    void loadNeedsNoDictionaryAndTheFirstDictationWaitsForIt()
    {
        // Holds the building of the dictionary back until set_value(). The future is shared
        // because the lambda that keeps it may be copied, and built is atomic because the building
        // may run on another thread.
        std::promise<void> gate;
        std::atomic<bool> built = false;
        const SharedTable<PinyinDictionary> pinyin([opened = gate.get_future().share(), &built] {
            // Long enough to show up as a failure, never a hang.
            opened.wait_for(std::chrono::seconds(5));
            built = true;
            return PinyinDictionary(QStringLiteral("我 wo3\r\n"));
        });
        pinyin.prepare();
        Fixture f(PolyphoneTable(), pinyin);
        f.session.load(f.dir);
        // If load() waited for the dictionary, it would return after the five seconds were up,
        // with built already true, and this check would fail.
        QVERIFY(!built);
        gate.set_value();
        // The building may still be going on, so this call has to wait for it; the spoken wo3 can
        // come only from the finished dictionary.
        f.pick(0, 2); // 我
        QCOMPARE(f.frontEnd.spoken, QStringList{QStringLiteral("wo3。我们的 wo3")});
    }

    void dictatingHidesTipsShowsThePlanAndSpeaksLast()
    {
        Fixture f;
        f.loadAndSettle();
        f.pick(0, 2); // 我
        // The old tips go before the new rows appear, and speech comes last, when the display is
        // ready. The 1 is the number of readings shown.
        QCOMPARE(f.frontEnd.calls, (QStringList{"hideTips", "showDictation 1", "speak"}));
        QCOMPARE(f.state.currentEntry, QStringLiteral("我"));
        QCOMPARE(f.state.currentList, 0);
        // The dictated character is hidden in its example words: 我们 becomes ○们. The single idiom
        // in the fixture has no 我, so that row says that nothing was found.
        QCOMPARE(f.frontEnd.rows[WordPanel::Words], QStringList{QStringLiteral("○们")});
        QCOMPARE(f.frontEnd.rows[WordPanel::Idioms], QStringList{Lexicon::NothingFound});
        QCOMPARE(f.frontEnd.spoken, QStringList{QStringLiteral("wo3。我们的 wo3")});
    }

    void aPolyphoneShowsOneLabelPerReading()
    {
        Fixture f;
        f.loadAndSettle();
        f.pick(0, 1); // 大, red on the board
        // value() gives an empty string when the log is too short, so a missing call is a plain
        // failure and not an access out of range. The 2 stands for the readings dà and dài.
        QCOMPARE(f.frontEnd.calls.value(1), QStringLiteral("showDictation 2 polyphone"));
    }

    void revealFillsTilesThenRowsAndTheTimerFillsOnlyTiles()
    {
        Fixture f;
        f.loadAndSettle();
        f.pick(0, 2);
        f.frontEnd.calls.clear();
        // What the timer does: it shows the character but leaves the circles in the words, so the
        // learner can still think about them.
        f.session.revealTiles();
        QCOMPARE(f.frontEnd.calls, QStringList{"showTiles"});
        QCOMPARE(f.frontEnd.tiles, QStringList{QStringLiteral("我")});
        f.frontEnd.calls.clear();
        // The full reveal repeats the tiles and then replaces ○们 with 我们.
        f.session.reveal();
        QCOMPARE(f.frontEnd.calls, (QStringList{"showTiles", "showRevealedRows"}));
        QCOMPARE(f.frontEnd.rows[WordPanel::Words], QStringList{QStringLiteral("我们")});
    }

    void revealDelayStartsTheTimerAndAnyRevealStopsIt_data()
    {
        QTest::addColumn<DictationSession::RevealDelay>("delay");
        QTest::addColumn<int>("ms");
        QTest::newRow("3 s") << DictationSession::RevealDelay::ThreeSeconds << 3000;
        QTest::newRow("5 s") << DictationSession::RevealDelay::FiveSeconds << 5000;
        QTest::newRow("7 s") << DictationSession::RevealDelay::SevenSeconds << 7000;
        QTest::newRow("gesture") << DictationSession::RevealDelay::GestureOnly << 0;
    }

    void revealDelayStartsTheTimerAndAnyRevealStopsIt()
    {
        QFETCH(DictationSession::RevealDelay, delay);
        QFETCH(int, ms);
        Fixture f;
        f.loadAndSettle();
        // Set before the pick, since dictating is what starts the timer.
        f.session.setRevealDelay(delay);
        f.pick(0, 0);
        QCOMPARE(f.frontEnd.revealTimerMs, ms);
        f.session.reveal();
        // A timer left running would reveal a second time, perhaps after the learner has moved on
        // to another character. For the gesture row it was 0 from the start.
        QCOMPARE(f.frontEnd.revealTimerMs, 0);
    }

    void submitMarksThenReveals()
    {
        Fixture f;
        f.loadAndSettle();
        f.pick(0, 2);
        f.frontEnd.calls.clear();
        f.session.chooseMark(false);
        f.session.submit();
        QCOMPARE(f.session.board().itemAt(0, 2)->mark, MarkRed);
        // Submitting includes a full reveal, so the learner sees the answer without a separate
        // step.
        QCOMPARE(f.frontEnd.calls, (QStringList{"showTiles", "showRevealedRows"}));
    }

    // Each step as the learner takes it: "write right"/"write wrong" on the pad,
    // "check" presses 检查, "reveal", "choose right"/"choose wrong" by hand,
    // "submit", "next" (Down). marks: tier 0's first two digits afterwards.
    void oneHonestVerdictPerCharacter_data()
    {
        // A verdict comes from the pad or from a choice by hand, and the later one wins. A hand
        // choice stays for the next character, a grade does not: "33" shows the first case. In
        // "02" the wrong writing was revealed but not submitted, so row 0 stays 0, and row 1 gets
        // the right mark offered anew.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("marks");
        QTest::newRow("submit before the reveal grades first")
            << QStringList{"write wrong", "submit"} << QStringLiteral("30");
        QTest::newRow("reveal grades, then submit")
            << QStringList{"write wrong", "reveal", "submit"} << QStringLiteral("30");
        QTest::newRow("a right writing") << QStringList{"write right", "reveal", "submit"} << QStringLiteral("20");
        QTest::newRow("checked before the reveal")
            << QStringList{"write right", "check", "reveal", "submit"} << QStringLiteral("20");
        QTest::newRow("the next character starts without a verdict")
            << QStringList{"write wrong", "reveal", "next", "reveal", "submit"} << QStringLiteral("02");
        QTest::newRow("copying after the reveal counts for nothing")
            << QStringList{"write wrong", "reveal", "write right", "check", "submit"} << QStringLiteral("30");
        QTest::newRow("a hand choice after the grade wins")
            << QStringList{"write wrong", "reveal", "choose right", "submit"} << QStringLiteral("20");
        QTest::newRow("a grade after a hand choice wins")
            << QStringList{"choose right", "write wrong", "submit"} << QStringLiteral("30");
        QTest::newRow("without writing the hand choice stays for the next")
            << QStringList{"choose wrong", "submit", "next", "submit"} << QStringLiteral("33");
    }

    void oneHonestVerdictPerCharacter()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, marks);
        Fixture f;
        f.loadAndSettle();
        f.pick(0, 0);
        // After the pick the option for right is offered, which is why a submit without any
        // writing or choice gives green.
        QCOMPARE(f.frontEnd.offered, QList<bool>{true});
        for (const QString &step : steps) {
            // Only puts writing on the pad. The session learns of it when it asks for a grade, or
            // through "check", which reports the verdict itself.
            if (step.startsWith(QStringLiteral("write ")))
                f.frontEnd.writing = step.endsWith(QStringLiteral("right"));
            else if (step == QStringLiteral("check"))
                f.session.writingGraded(*f.frontEnd.writing);
            else if (step == QStringLiteral("reveal"))
                f.session.reveal();
            else if (step.startsWith(QStringLiteral("choose ")))
                f.session.chooseMark(step.endsWith(QStringLiteral("right")));
            else if (step == QStringLiteral("submit"))
                f.session.submit();
            else if (step == QStringLiteral("next")) {
                f.frontEnd.writing.reset(); // the display clears the pad for the next
                f.session.dictateNext();
            }
        }
        QCOMPARE(f.marksOfTierZero(2), marks);
        // The window's options show the mark the answer got.
        QCOMPARE(f.frontEnd.offered.last(), marks.contains(u'2'));
        // The pad is graded at most once per character, before its answer shows.
        QVERIFY(f.frontEnd.gradings <= steps.count(QStringLiteral("next")) + 1);
    }

    void everyAnswerIsInTheRecordAtOnce()
    {
        Fixture f;
        f.loadAndSettle();
        f.pick(0, 1);
        f.session.chooseMark(false);
        f.session.submit();
        // Read from disk without a call to save(): row 1 is red, so the first three digits are
        // 030. After the next answer they are 032, with the earlier one kept.
        QCOMPARE(Record::fromFileText(f.dir.readTextFile(Record::FileName)).left(3), QStringLiteral("030"));
        f.session.dictateNext();
        f.session.chooseMark(true);
        f.session.submit();
        QCOMPARE(Record::fromFileText(f.dir.readTextFile(Record::FileName)).left(3), QStringLiteral("032"));
    }

    void submitWithNothingSelectedDoesNothing()
    {
        Fixture f;
        f.loadAndSettle();
        // A choice alone is not enough: without a selected row there is nothing to mark or reveal.
        f.session.chooseMark(true);
        f.session.submit();
        QVERIFY(f.frontEnd.calls.isEmpty());
    }

    void autoModeTicksOnlyWhileChosenAndSkipsWhatIsKnown()
    {
        Fixture f;
        f.loadAndSettle();
        f.session.setAutoInterval(QStringLiteral("4"));
        // The interval is only remembered here, because the session is still in manual mode.
        QCOMPARE(f.frontEnd.autoTimerMs, 0);
        f.session.setMode(DictationSession::Mode::Auto);
        // Seconds in the text field, milliseconds for the timer: 4 becomes 4000.
        QCOMPARE(f.frontEnd.autoTimerMs, 4000);
        QCOMPARE(f.frontEnd.calls, QStringList{"inform " + DictationSession::AutoModeMessage});
        f.pick(0, 2);
        f.session.chooseMark(true);
        f.session.submit();
        f.frontEnd.calls.clear();
        f.frontEnd.spoken.clear();
        // 我, marked 会写, is passed over at once for the next one.
        f.pick(0, 2);
        // Row 2 was asked for but is green, so the session goes on to row 3. One spoken text shows
        // that 我 was passed over in silence.
        QCOMPARE(f.session.board().selectedRow(0), 3);
        QCOMPARE(f.frontEnd.spoken.size(), 1);
        // The clock's tick dictates the next, as Down does.
        f.session.dictateNext();
        QCOMPARE(f.session.board().selectedRow(0), 4);
        // Zero turns the clock off although the mode is still automatic.
        f.session.setAutoInterval(QStringLiteral("0"));
        QCOMPARE(f.frontEnd.autoTimerMs, 0);
        // A valid interval comes first, so that the 0 below is the work of the manual mode and not
        // of the interval.
        f.session.setAutoInterval(QStringLiteral("2"));
        f.session.setMode(DictationSession::Mode::Manual);
        QCOMPARE(f.frontEnd.autoTimerMs, 0);
    }

    void saveStopsTheClocksAndWritesTheBoxAndTheRecordWithoutTheTestPick()
    {
        Fixture f;
        f.loadAndSettle();
        ScriptedRandom random;
        random.draws.enqueue(0.0); // position 1: 的
        // Tier 0, one character: the draw turns 的 blue, which gives save() a pick to clear.
        f.session.pickTest({0, 1, false}, random);
        f.pick(0, 1);
        f.session.chooseMark(true);
        f.session.submit();
        f.session.appendToBox(QString(), QStringLiteral("大人"));
        // From here to the pick the test makes sure both clocks are going, 3 s for the next
        // character and 7 s for the reveal. Otherwise the zeros after save() would prove nothing.
        f.session.setAutoInterval(QStringLiteral("3"));
        f.session.setMode(DictationSession::Mode::Auto);
        f.session.setRevealDelay(DictationSession::RevealDelay::SevenSeconds);
        f.pick(0, 2);
        QVERIFY(f.session.save(f.dir));
        QCOMPARE(f.frontEnd.revealTimerMs, 0);
        QCOMPARE(f.frontEnd.autoTimerMs, 0);
        QVERIFY(f.frontEnd.failedSaves.isEmpty());
        const QString record = Record::fromFileText(f.dir.readTextFile(Record::FileName));
        // 的 had the pick and is plain (1), 大 keeps its answer (2), and 我 was dictated but not
        // submitted (0).
        QCOMPARE(record.left(3), QStringLiteral("120")); // the pick is cleared to plain
        QVERIFY(f.dir.readTextFile(NewCharacterBox::FileName).contains(QStringLiteral("大人")));
    }

    void aFailedSaveAsksAndTheLearnerMayStay()
    {
        // Both answers need a session of their own, because the outcome depends on what is already
        // saved and asked.
        for (const bool stay : {true, false}) {
            Fixture f;
            f.loadAndSettle();
            f.pick(0, 1);
            f.session.chooseMark(true);
            f.session.submit();
            // A folder where the record goes (the answer wrote the file first).
            QVERIFY(QFile::remove(f.dir.filePath(Record::FileName)));
            QVERIFY(QDir(f.dir.path()).mkdir(Record::FileName));
            f.frontEnd.keepOpen = stay;
            // The result tells the caller whether it may close: false when the learner chose to
            // stay, true when the changes are given up.
            QCOMPARE(f.session.save(f.dir), !stay);
            QCOMPARE(f.frontEnd.failedSaves, QStringList{Record::FileName});
            // The box was written all the same.
            QVERIFY(QFile::exists(f.dir.filePath(NewCharacterBox::FileName)));
        }
    }

    void boxCommandsChangeTheBoxOnly()
    {
        Fixture f;
        f.loadAndSettle();
        f.session.moveToBox(); // nothing picked yet
        QCOMPARE(f.frontEnd.calls, QStringList{"inform " + NewCharacterBox::AlreadyInBox});
        f.pick(0, 0);
        f.session.moveToBox();
        f.pick(0, 2);
        f.session.moveToBox();
        f.session.moveToBox();
        QCOMPARE(f.boxEntries(), (QStringList{QStringLiteral("的"), QStringLiteral("我")}));
        // One message for the press with nothing picked and one for the repeated 我; the two
        // successful moves say nothing.
        QCOMPARE(f.frontEnd.calls.filter(QStringLiteral("inform")).size(), 2);

        f.session.removeFromBox(); // no box item selected
        QCOMPARE(f.boxEntries().size(), 2);
        f.session.select(TierBoard::BoxIndex, 0);
        f.session.removeFromBox();
        QCOMPARE(f.boxEntries(), QStringList{QStringLiteral("我")});
        // Removing an item leaves no row selected, so another press cannot take the next item. The
        // cast gives QCOMPARE the same type on both sides.
        QCOMPARE(f.session.board().selectedRow(TierBoard::BoxIndex), int(TierBoard::NoRow));
        f.session.appendToBox(QStringLiteral("春"), QStringLiteral("花朵"));
        QCOMPARE(f.boxEntries(), (QStringList{QStringLiteral("我"), QStringLiteral("春"), QStringLiteral("花朵")}));
        f.session.clearBox();
        QVERIFY(f.boxEntries().isEmpty());
        // 的 and 我 went in and out of the box, yet their marks are still unset.
        QCOMPARE(f.marksOfTierZero(3), QStringLiteral("000"));
    }

    // 的 red, 大 green, 我 blue, and tier 1's first item red; the box holds 大.
    void clearingMarksClearsOneColourOnTheTiers_data()
    {
        QTest::addColumn<Mark>("cleared");
        QTest::addColumn<QString>("tierZero");
        QTest::addColumn<Mark>("tierOne");
        // Red goes from 3 to 1 in both tiers, while green and blue stay, so 324 becomes 124.
        // Clearing green gives 314 and leaves the red of tier 1 alone.
        QTest::newRow("删红") << MarkRed << "124" << MarkPlain;
        QTest::newRow("删绿") << MarkGreen << "314" << MarkRed;
    }

    void clearingMarksClearsOneColourOnTheTiers()
    {
        QFETCH(Mark, cleared);
        QFETCH(QString, tierZero);
        QFETCH(Mark, tierOne);
        Fixture f;
        // 3 + 727 digits fill the 730 places of tier 0, so the last 3 falls on row 0 of tier 1.
        f.dir.writeTextFile(Record::FileName, QStringLiteral("324") + QString(727, u'0') + QStringLiteral("3"));
        f.dir.writeTextFile(NewCharacterBox::FileName, QStringLiteral("6728=大|"));
        f.loadAndSettle();
        f.session.clearTierMarks(cleared);
        QCOMPARE(f.marksOfTierZero(3), tierZero);
        QCOMPARE(f.session.board().itemAt(1, 0)->mark, tierOne);
        QCOMPARE(f.boxEntries(), QStringList{QStringLiteral("大")});
    }

    void testPickKeepsItsOptionsAndClearsInItsTierOnly()
    {
        Fixture f;
        // 1 + 729 digits fill tier 0, so the blue 4 is the first character of tier 1, outside the
        // tier being picked.
        f.dir.writeTextFile(Record::FileName, QStringLiteral("2") + QString(729, u'0') + QStringLiteral("4"));
        f.loadAndSettle();
        ScriptedRandom random;
        // Positions 1 (green, drawn again), 2 and 3.
        for (const double draw : {0.0, 0.5 / 730, 1.5 / 730, 2.5 / 730})
            random.draws.enqueue(draw);
        const TestPick::Options options{0, 2, false};
        f.session.pickTest(options, random);
        QCOMPARE(f.session.testOptions(), options);
        QCOMPARE(f.state.test, options);
        // The first two draws both land on row 0, which is green and refused; the next two give
        // rows 1 and 2. With two characters found the count is met and row 3 stays unset.
        QCOMPARE(f.marksOfTierZero(4), QStringLiteral("2440"));
        QVERIFY(f.frontEnd.calls.isEmpty());

        f.session.clearTestPick();
        // The picked rows go to plain (1), not back to unset, and the green one is not touched.
        QCOMPARE(f.marksOfTierZero(4), QStringLiteral("2110"));
        QCOMPARE(f.session.board().itemAt(1, 0)->mark, MarkBlue); // another tier's pick stays
    }

    void aTestPickOfTheWholeTierSaysHowManyWereLeft()
    {
        Fixture f;
        // 725 of 730 characters are green, so 5 are left for a count of 25. No draws are queued:
        // when fewer are left than asked for, all of them are taken.
        f.dir.writeTextFile(Record::FileName, QString(725, u'2'));
        f.loadAndSettle();
        ScriptedRandom random;
        f.session.pickTest({0, 25, false}, random);
        QCOMPARE(f.frontEnd.calls, QStringList{QStringLiteral("inform 只剩下5个字！")});
        QCOMPARE(f.session.board().itemAt(0, 729)->mark, MarkBlue);
    }

    void lookUpMakesTheNumberBoldAndSaysIt()
    {
        Fixture f;
        f.loadAndSettle();
        // Only 我, the first character, is looked up; it is number 6727, in row 2.
        f.session.lookUp(QStringLiteral("我们"));
        QVERIFY(f.session.board().itemAt(0, 2)->bold);
        QCOMPARE(f.frontEnd.calls, QStringList{QStringLiteral("inform 字号是6727")});
        f.session.lookUp(QStringLiteral("龍"));
        f.session.lookUp(QString());
        // Neither an unknown character nor an empty text adds a message to the one from before.
        QCOMPARE(f.frontEnd.calls.size(), 1);
    }

    void worksheetsUseTheProgramsDictionaryAndKeepTheRange()
    {
        Fixture f;
        f.dir.writeTextFile(Record::FileName, QStringLiteral("040"));
        f.loadAndSettle();
        f.state.test.tier = 0;
        // Index 1 of the record is 6728, the only blue one, so the sheet has one line. Its words
        // 大人 and 伟大 are printed with circles; the idiom with 大 is not on it.
        QCOMPARE(f.session.testSheet(),
                 PrintSheet::page({PrintSheet::line(6728, QStringLiteral("dà"), QStringLiteral("○人&nbsp; 伟○"))}));
        // Runs downwards with both ends included, which makes three lines. 的 is in none of the
        // word lists, so its words are empty.
        const PrintSheet::Range range{6729, 6727};
        QCOMPARE(f.session.rangeSheet(range),
                 PrintSheet::page({PrintSheet::line(6729, QStringLiteral("de"), QString()),
                                   PrintSheet::line(6728, QStringLiteral("dà"), QStringLiteral("○人&nbsp; 伟○")),
                                   PrintSheet::line(6727, QStringLiteral("wǒ"), QStringLiteral("○们"))}));
        QCOMPARE(f.session.printRange(), range);
        // Making the sheet also stores the range in the shared state, where it outlives the
        // session.
        QCOMPARE(f.state.printRange, range);
    }
};

// No widgets are involved, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestDictationSession)
#include "tst_dictationsession.moc"
