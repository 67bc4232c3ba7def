/*
 * Runs the review sitting end to end without a window: a session works on a real book and log in a
 * temporary folder, while a recording front end keeps the calls and captions it is given. Earlier
 * answers reach the session through the log, written by one book and read by the next. A test
 * therefore sets up settings, past answers and files first, then opens the session, and only then
 * starts a sitting or dictates from a tier. Results are read back from the board, the book, the
 * log and the recorded calls. Each test builds its own fixture, so none depends on another.
 */
#include "appdir.h"
#include "characterinventory.h"
#include "dictationsession.h"
#include "dictationstate.h"
#include "fakeservices.h"
#include "newcharacterbox.h"
#include "record.h"
#include "recordingfrontend.h"
#include "reviewbook.h"
#include "reviewlog.h"

#include <QtTest>

// 今日复习 as the dictation window runs it: the session over a real review book.
namespace {

// Every number its own character, 6729 first.
QString characterOf(int number)
{
    // Number 6729 gives U+4E01 and each lower number the next code point, so number 0 gives
    // U+684A. All of them fit in one QChar and no two are alike.
    return QString(QChar(0x4E00 + 1 + 6729 - number));
}

// Member order matters: dir is built from folder's path, and session is declared after book, so it
// is destroyed while the book that state points to still exists.
struct Fixture
{
    QTemporaryDir folder;
    AppDir dir{folder.path()};
    DictationState state;
    RecordingFrontEnd frontEnd;
    FixedClock clock;
    std::unique_ptr<ReviewBook> book;
    std::unique_ptr<DictationSession> session;
    ReviewSettings settings;

    Fixture()
    {
        QStringList lines;
        for (int number = 0; number < CharacterInventory::CharacterCount; ++number)
            lines.append(characterOf(number));
        dir.writeTextFile(CharacterInventory::FileName, lines.join(QStringLiteral("\r\n")));
    }

    QString logPath() const { return dir.filePath(ReviewLog::FileName); }

    // Answers given days ago, before the session opens.
    void answeredBefore(int daysAgo, const QList<int> &numbers, bool right)
    {
        // This book lives only for the call. What it logs is picked up from the file by the book
        // that open() creates, so answers added after open() would not reach that one this way.
        ReviewBook earlier(logPath(), settings, CharacterInventory::load(dir), clock);
        const QDateTime then = clock.now().addDays(-daysAgo);
        for (const int number : numbers)
            earlier.logAnswer(number, characterOf(number), right, then);
    }

    void open()
    {
        // The book comes first because the session is handed a state that already points to it.
        // Changes to settings belong before this call, since the book is built with them here.
        book = std::make_unique<ReviewBook>(logPath(), settings, CharacterInventory::load(dir), clock);
        state.reviewSchedule = book.get();
        session = std::make_unique<DictationSession>(
            frontEnd, frontEnd, state,
            DictationTables{PolyphoneTable(), SharedTable<PinyinDictionary>::ready({}), CharacterInventory::shared(dir),
                            Lexicon::Texts::shared(dir)});
        session->load(dir);
        frontEnd.runPending();
    }

    // Numbers in the box from the top row down, which during a sitting is the order of asking.
    QList<int> boxNumbers() const
    {
        QList<int> numbers;
        for (const BoardItem &item : session->board().items(TierBoard::BoxIndex))
            numbers.append(item.number.toInt());
        return numbers;
    }
};

// Counts downwards, as the tiers do: range(6729, 3) is 6729, 6728, 6727.
QList<int> range(int from, int count)
{
    QList<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(from - i);
    return numbers;
}

} // namespace

class TestReviewSitting : public QObject
{
    Q_OBJECT
private slots:
    void dueCharactersComeFirstLeastRememberedFirstThenNewOnes()
    {
        Fixture f;
        f.answeredBefore(30, {6729}, true); // long ago: least remembered
        f.answeredBefore(3, {6728}, true); // recently learnt, due sooner than known well
        f.answeredBefore(20, {6728}, true);
        f.open();
        QCOMPARE(f.frontEnd.reviewCaption, f.book->sittingCaption());
        f.session->startReview();
        QVERIFY(f.session->reviewing());
        const QList<int> sitting = f.boxNumbers();
        QVERIFY(!sitting.isEmpty());
        QCOMPARE(sitting.first(), 6729);
        // New characters of the current tier fill up to the daily share of new ones.
        QCOMPARE(sitting.size() - sitting.count(6728) - 1, f.settings.newPerDay);
        QVERIFY(f.frontEnd.calls.contains(QStringLiteral("sitting on")));
        // The first one is dictated at once.
        QCOMPARE(f.state.currentEntry, characterOf(6729));
    }

    void aWeekAwayBringsOnlyOneDaysWorth()
    {
        Fixture f;
        // Fifty due characters are more than the daily limit, so the sitting has to be cut and no
        // room is left for new ones.
        f.answeredBefore(40, range(6729, 50), true);
        f.open();
        f.session->startReview();
        QCOMPARE(f.boxNumbers().size(), f.settings.dailyLimit);
        QCOMPARE(f.frontEnd.reviewCaption, QStringLiteral("今日待复习 %1 个字").arg(f.settings.dailyLimit));
    }

    void aMissIsMarkedOnItsTierAndComesBackLater()
    {
        Fixture f;
        f.answeredBefore(40, range(6729, 8), true);
        f.open();
        f.session->startReview();
        const QList<int> before = f.boxNumbers();
        f.session->chooseMark(false);
        f.session->submit();
        const QList<int> after = f.boxNumbers();
        // Answered on top, marked; asked again RetryGap characters later.
        QCOMPARE(after.first(), before.first());
        QCOMPARE(f.session->board().items(TierBoard::BoxIndex).first().mark, MarkRed);
        // The answered row stays on top and is skipped by mid(1), so the index found is the number
        // of other characters asked before the missed one returns.
        QCOMPARE(after.mid(1).indexOf(before.first()), ReviewQueue::RetryGap);
        // Row 0 of tier 0 is 6729. The eight characters have equal histories, so this also relies
        // on the highest number being asked first among equals.
        QCOMPARE(f.session->board().itemAt(0, 0)->mark, MarkRed);
        QCOMPARE(f.session->board().selectedRow(TierBoard::BoxIndex), 0);
        QVERIFY(!f.book->history().state(6729).isNew());
    }

    void resetTakesTheCharacterOutAndLogsIt()
    {
        Fixture f;
        f.answeredBefore(40, range(6729, 5), true);
        f.open();
        f.session->startReview();
        QCOMPARE(f.boxNumbers().first(), 6729);
        QVERIFY(f.session->resetCurrent());
        // The book's plan and the box on the board are checked separately, as the character has to
        // leave both.
        QVERIFY(!f.book->sitting().contains(6729));
        QVERIFY(!f.boxNumbers().contains(6729));
        QFile log(f.logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().trimmed().endsWith("reset"));
    }

    void theLearnersBoxComesBackAndIsWhatGetsSaved()
    {
        Fixture f;
        f.answeredBefore(40, range(6729, 5), true);
        // Must be written before open(), which loads the folder. During the sitting the box shows
        // the review characters, so saving then has to write this entry and not what is on
        // display.
        f.dir.writeTextFile(NewCharacterBox::FileName, QStringLiteral("1=大人|"));
        f.open();
        f.session->startReview();
        QVERIFY(f.session->save(f.dir));
        QVERIFY(f.dir.readTextFile(NewCharacterBox::FileName).contains(QStringLiteral("大人")));
        f.session->stopReview();
        QCOMPARE(f.session->board().items(TierBoard::BoxIndex).size(), 1);
        QVERIFY(f.frontEnd.calls.contains(QStringLiteral("sitting off")));
    }

    void practiceOutsideTheSittingIsLoggedToo()
    {
        Fixture f;
        f.open();
        // Row 3 of tier 0 is 6729 - 3 = 6726. No sitting is started, so the answer can reach the
        // book only by way of ordinary dictation.
        f.session->select(0, 3);
        f.session->dictate(0, 3);
        f.session->chooseMark(true);
        f.session->submit();
        QVERIFY(!f.book->history().state(6726).isNew());
        QCOMPARE(f.session->board().itemAt(0, 3)->mark, MarkGreen);
    }

    void theLastAnswerOfTheSittingSaysItIsDone()
    {
        Fixture f;
        // Without new characters the sitting is exactly the two due ones, so the second answer is
        // the last.
        f.settings.newPerDay = 0;
        f.answeredBefore(40, range(6729, 2), true);
        f.open();
        f.session->startReview();
        QCOMPARE(f.boxNumbers(), range(6729, 2));
        const QString done = QStringLiteral("inform ") + DictationSession::SittingDone;
        // No mark is chosen before submitting, and the answer still counts.
        f.session->submit();
        QVERIFY(!f.frontEnd.calls.contains(done));
        f.session->dictateNext();
        f.session->submit();
        // Said once, after the last character shows.
        QCOMPARE(f.frontEnd.calls.count(done), 1);
        QCOMPARE(f.frontEnd.calls.last(), done);
        QCOMPARE(f.frontEnd.reviewCaption, QStringLiteral("今日待复习 0 个字"));
    }

    // A character due today answered from its own tier, outside the sitting and
    // another tier than the one dictated last, counts at once.
    void theCaptionCountsAnAnswerFromAnyTier()
    {
        Fixture f;
        f.settings.newPerDay = 0;
        f.answeredBefore(40, {6729, 5999}, true);
        f.open();
        QCOMPARE(f.frontEnd.reviewCaption, QStringLiteral("今日待复习 2 个字"));
        // Tier 0 holds 730 characters, 6729 down to 6000, so 5999 opens tier 1. Positions start at
        // 1 and board rows at 0, which makes its row 1 - 1 = 0.
        const int tier = CharacterInventory::tierOf(5999);
        QVERIFY(tier != 0);
        const int row = CharacterInventory::positionInTier(5999) - 1;
        f.session->select(tier, row);
        f.session->dictate(tier, row);
        QCOMPARE(f.state.currentEntry, characterOf(5999));
        f.session->submit();
        QCOMPARE(f.frontEnd.reviewCaption, QStringLiteral("今日待复习 1 个字"));
    }

    void answersGoInAtTheClocksMomentAndTheNextDayPlansByIt()
    {
        Fixture f;
        f.open();
        f.session->select(0, 3);
        f.session->dictate(0, 3);
        f.session->chooseMark(false);
        f.session->submit();
        QCOMPARE(ReviewLog(f.logPath()).read(CharacterInventory::load(f.dir), f.clock.moment).records.last().time,
                 f.clock.moment);
        // A miss falls due the next day, before every new character.
        f.clock.moment = f.clock.moment.addDays(1);
        // The same book and session carry on over the change of day, so the plan has to be made
        // from the clock's present moment, not from the one at opening. 6726 comes first although
        // 6729, never answered, stands above it in the tier.
        f.session->startReview();
        QCOMPARE(f.boxNumbers().first(), 6726);
    }
};

QTEST_GUILESS_MAIN(TestReviewSitting)
#include "tst_reviewsitting.moc"
