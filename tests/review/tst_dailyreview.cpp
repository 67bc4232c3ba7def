#include "appdir.h"
#include "dailyreview.h"
#include "fakeservices.h"
#include "reviewbook.h"
#include "reviewfixture.h"
#include "reviewqueue.h"
#include "reviewsettings.h"
#include "settings.h"

#include <QtTest>

using namespace ReviewFixture;

namespace {
constexpr bool Right = true;
constexpr bool Wrong = false;

// Tier 1 of the inventory, in list order: 5999 down to 5500.
QList<int> tierOne()
{
    QList<int> numbers;
    for (int n = 5999; n >= 5500; --n)
        numbers.append(n);
    return numbers;
}

void writeLog(const QString &path, const QList<ReviewRecord> &records)
{
    ReviewLog log(path);
    for (const ReviewRecord &record : records)
        QVERIFY(log.append(record));
}

// A record without marks: every character is new to it.
const QString NoMarks;
} // namespace

class TestDailyReview : public QObject
{
    Q_OBJECT

private slots:
    void dueCharactersLowestRecallFirstThenNewOnes();
    void aWeekAwayIsWorkedOffADayAtATimeAcrossRestarts();
    void newCharactersPerDayHoldAcrossRestarts();
    void newCharactersPassOverThoseTheRecordMarksKnown();
    void theQueueAfterAnyAnswerIsWhatARestartWouldPlan();
    void extraPracticeDoesNotUseUpThePlan();
    void aMissComesBackAFewCharactersLater();
    void aResetCharacterIsNewAgainAndLeavesTheSitting();
    void settingsFromTheIniFile_data();
    void settingsFromTheIniFile();
    void settingsOfTheInstallationUnlessTheUserTakesALineIn();

private:
    // The book's own clock stays unused: every step here names its moment.
    const FixedClock m_clock;
    QTemporaryDir m_dir;
    QString logPath(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
};

void TestDailyReview::dueCharactersLowestRecallFirstThenNewOnes()
{
    // 6000 was missed long ago, 6001 learnt well and long ago, 6002 learnt and due
    // just now, 6003 not due yet.
    const ReviewHistory history =
        ReviewHistory::replay({answer(6001, 0, Right), answer(6001, 2, Right), answer(6000, 10, Wrong),
                               answer(6002, 38, Right), answer(6003, 39, Right)},
                              0.9);
    const QDate today = DayZero.addDays(40);
    QVERIFY(history.recall(6000, today) < history.recall(6001, today));
    QVERIFY(history.recall(6001, today) < history.recall(6002, today));

    ReviewSettings settings;
    settings.newPerDay = 2;
    QList<int> tier{6003, 6002, 6001, 6000, 5999, 5998, 5997};
    QCOMPARE(DailyReview::plan(history, tier, NoMarks, today, settings), (QList<int>{6000, 6001, 6002, 5999, 5998}));

    // The limit counts old and new together; due characters come first.
    settings.dailyLimit = 4;
    QCOMPARE(DailyReview::plan(history, tier, NoMarks, today, settings), (QList<int>{6000, 6001, 6002, 5999}));
    settings.dailyLimit = 2;
    QCOMPARE(DailyReview::plan(history, tier, NoMarks, today, settings), (QList<int>{6000, 6001}));
    QCOMPARE(DailyReview::caption(2), QStringLiteral("今日待复习 2 个字"));
    // A tier list with numbers outside the inventory (a damaged list) offers only the valid ones.
    QCOMPARE(DailyReview::plan(ReviewHistory(), {-1, 6730, 5999}, NoMarks, today, settings), QList<int>{5999});
}

void TestDailyReview::aWeekAwayIsWorkedOffADayAtATimeAcrossRestarts()
{
    // 70 characters learnt on day 0, all due on day 2; the learner is back on day 9.
    const QString path = logPath("week-away.txt");
    QList<ReviewRecord> learnt;
    for (int n = 5999; n > 5929; --n)
        learnt.append(answer(n, 0, Right));
    writeLog(path, learnt);
    const ReviewSettings settings; // 30 a day, 10 of them new

    {
        ReviewBook book(path, settings, inventory(), m_clock);
        book.startSitting(tierOne(), NoMarks, at(9));
        QCOMPARE(book.queue().size(), 30);
        QCOMPARE(book.caption(), QStringLiteral("今日待复习 30 个字"));
        for (int i = 0; i < 12; ++i) {
            const int number = book.queue().current();
            QVERIFY(book.logAnswer(number, character(number), Right, at(9, i)));
        }
        QCOMPARE(book.queue().size(), 18);
    }
    // Restarted the same evening: only what is left of today's 30.
    {
        ReviewBook book(path, settings, inventory(), m_clock);
        book.startSitting(tierOne(), NoMarks, at(9, 40));
        QCOMPARE(book.queue().size(), 18);
        while (!book.queue().isEmpty()) {
            const int number = book.queue().current();
            QVERIFY(book.logAnswer(number, character(number), Right, at(9, 41)));
        }
    }
    {
        ReviewBook book(path, settings, inventory(), m_clock);
        book.startSitting(tierOne(), NoMarks, at(9, 50));
        QCOMPARE(book.queue().size(), 0);
        QCOMPARE(book.caption(), QStringLiteral("今日待复习 0 个字"));
        // The next day: the other 40 of the backlog, 30 of them, and no new ones yet.
        book.startSitting(tierOne(), NoMarks, at(10));
        QCOMPARE(book.queue().size(), 30);
        for (const int number : book.queue().numbers())
            QVERIFY(book.history().state(number).lastReview == DayZero);
    }
}

void TestDailyReview::newCharactersPerDayHoldAcrossRestarts()
{
    const QString path = logPath("new-per-day.txt");
    const ReviewSettings settings;
    QList<int> leftBeforeRestart;
    {
        ReviewBook book(path, settings, inventory(), m_clock);
        book.startSitting(tierOne(), NoMarks, at(0));
        QCOMPARE(book.queue().numbers(), tierOne().first(10));
        for (int i = 0; i < 4; ++i) {
            const int number = book.queue().current();
            book.logAnswer(number, character(number), i != 0, at(0, i));
        }
        leftBeforeRestart = book.queue().numbers();
    }
    ReviewBook book(path, settings, inventory(), m_clock);
    book.startSitting(tierOne(), NoMarks, at(0, 30));
    // 5999 was missed and comes back today, before the 6 new ones left for today,
    // as it would have without the restart.
    QCOMPARE(book.queue().numbers(), QList<int>{5999} + tierOne().mid(4, 6));
    QCOMPARE(book.queue().numbers(), leftBeforeRestart);
    // Written right at last: it leaves today's plan for good.
    QVERIFY(book.logAnswer(5999, character(5999), Right, at(0, 31)));
    QCOMPARE(ReviewBook(path, settings, inventory(), m_clock).history().state(5999).missedOn(DayZero), false);
    book.startSitting(tierOne(), NoMarks, at(0, 40));
    QCOMPARE(book.queue().numbers(), tierOne().mid(4, 6));
    book.startSitting(tierOne(), NoMarks, at(1));
    QCOMPARE(book.queue().numbers().first(), 5999);
    QCOMPARE(book.queue().size(), 1 + 10);
}

void TestDailyReview::newCharactersPassOverThoseTheRecordMarksKnown()
{
    // A learner who marked the 300 most frequent characters 会写 before the review
    // began, and 不会写 and a test's blue on the next two.
    const QList<int> tierZero = inventory().tierNumbers(0);
    QList<std::pair<int, QChar>> marks;
    for (int i = 0; i < 300; ++i)
        marks.append({tierZero[i], u'2'});
    marks.append({tierZero[300], u'3'});
    marks.append({tierZero[301], u'4'});
    const QString record = recordWith(marks);

    ReviewSettings settings;
    settings.newPerDay = 4;
    QCOMPARE(DailyReview::plan(ReviewHistory(), tierZero, record, DayZero, settings), tierZero.mid(300, 4));

    // Through the book, which plans with the record again after each answer.
    ReviewBook book(logPath("known.txt"), settings, inventory(), m_clock);
    book.startSitting(tierZero, record, at(0));
    QCOMPARE(book.queue().numbers(), tierZero.mid(300, 4));
    QVERIFY(book.logAnswer(tierZero[300], character(tierZero[300]), Right, at(0)));
    QCOMPARE(book.queue().numbers(), tierZero.mid(301, 3));
}

void TestDailyReview::theQueueAfterAnyAnswerIsWhatARestartWouldPlan()
{
    const QString path = logPath("anywhere.txt");
    writeLog(path, {answer(5999, 0, Right), answer(5998, 0, Right)});
    const ReviewSettings settings; // 30 a day, 10 of them new
    const auto restartedQueue = [&](const QDateTime &now) {
        ReviewBook restarted(path, settings, inventory(), m_clock);
        restarted.startSitting(tierOne(), NoMarks, now);
        QList<int> numbers = restarted.queue().numbers();
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    const auto sorted = [](QList<int> numbers) {
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };

    ReviewBook book(path, settings, inventory(), m_clock);
    book.startSitting(tierOne(), NoMarks, at(5));
    QCOMPARE(book.queue().size(), 2 + 10);
    // A new character of another tier, written right outside the sitting, uses up
    // one of the day's new ones: one new character fewer is left.
    QVERIFY(book.logAnswer(6729, character(6729), Right, at(5, 1)));
    QCOMPARE(book.queue().size(), 2 + 9);
    QCOMPARE(book.caption(), QStringLiteral("今日待复习 11 个字"));
    QCOMPARE(sorted(book.queue().numbers()), restartedQueue(at(5, 2)));
    // One written wrong outside the sitting comes back today, in place of
    // another new one.
    QVERIFY(book.logAnswer(6728, character(6728), Wrong, at(5, 3)));
    QCOMPARE(book.queue().size(), 2 + 8 + 1);
    QVERIFY(book.queue().numbers().contains(6728));
    QCOMPARE(sorted(book.queue().numbers()), restartedQueue(at(5, 4)));
    // A due character of the sitting written right outside it leaves the sitting.
    QVERIFY(book.logAnswer(5998, character(5998), Right, at(5, 5)));
    QCOMPARE(book.queue().size(), 1 + 8 + 1);
    QCOMPARE(sorted(book.queue().numbers()), restartedQueue(at(5, 6)));

    // The last one answered ends the sitting.
    while (!book.queue().isEmpty()) {
        const int number = book.queue().current();
        QVERIFY(book.logAnswer(number, character(number), Right, at(5, 7)));
    }
    QCOMPARE(book.caption(), QStringLiteral("今日待复习 0 个字"));
    QCOMPARE(restartedQueue(at(5, 8)), QList<int>());
}

void TestDailyReview::extraPracticeDoesNotUseUpThePlan()
{
    const QString path = logPath("extra.txt");
    // Learnt on day 0, due on day 2; practised again on day 1.
    writeLog(path, {answer(5999, 0, Right), answer(5998, 0, Right), answer(5998, 1, Right)});
    ReviewSettings settings;
    settings.dailyLimit = 3;
    ReviewBook book(path, settings, inventory(), m_clock);
    book.startSitting(tierOne(), NoMarks, at(1, 10));
    QCOMPARE(book.queue().numbers(), (QList<int>{5997, 5996, 5995}));
}

void TestDailyReview::aMissComesBackAFewCharactersLater()
{
    ReviewQueue queue({1, 2, 3, 4, 5, 6});
    queue.answer(1, Wrong);
    QCOMPARE(queue.numbers(), (QList<int>{2, 3, 4, 1, 5, 6}));
    queue.answer(2, Right);
    queue.answer(3, Right);
    queue.answer(4, Right);
    QCOMPARE(queue.current(), 1);
    queue.answer(1, Wrong);
    QCOMPARE(queue.numbers(), (QList<int>{5, 6, 1}));
    queue.answer(1, Right);
    queue.answer(9, Wrong); // not in the sitting
    QCOMPARE(queue.numbers(), (QList<int>{5, 6}));

    // Through the book: the miss is logged and comes back.
    ReviewBook book(logPath("miss.txt"), ReviewSettings(), inventory(), m_clock);
    book.startSitting(tierOne(), NoMarks, at(0));
    QVERIFY(book.logAnswer(5999, character(5999), Wrong, at(0)));
    QCOMPARE(book.queue().numbers().indexOf(5999), ReviewQueue::RetryGap);
    QCOMPARE(book.caption(), QStringLiteral("今日待复习 10 个字"));
    QCOMPARE(book.history().tally(DayZero).wrong, 1);
    // A number the inventory does not have, or one that is not the character's,
    // is neither logged nor counted: it would not be read back.
    QVERIFY(!book.logAnswer(6730, character(0), Wrong, at(0)));
    QVERIFY(!book.logAnswer(5998, character(5997), Wrong, at(0)));
    QVERIFY(!book.reset(5998, character(5997), at(0)));
    QCOMPARE(book.history().tally(DayZero).wrong, 1);
    QVERIFY(!book.history().state(5998).missedOn(DayZero));
    QCOMPARE(ReviewLog(logPath("miss.txt")).read(inventory(), m_clock.now()).records.size(), 1);
}

void TestDailyReview::aResetCharacterIsNewAgainAndLeavesTheSitting()
{
    const QString path = logPath("reset.txt");
    writeLog(path, {answer(5999, 0, Right), answer(5998, 0, Right)});
    {
        ReviewBook book(path, ReviewSettings(), inventory(), m_clock);
        book.startSitting(tierOne(), NoMarks, at(2));
        QCOMPARE(book.queue().numbers().first(2), (QList<int>{5999, 5998}));
        QVERIFY(book.reset(5999, character(5999), at(2)));
        QVERIFY(!book.queue().numbers().contains(5999));
        QVERIFY(book.history().state(5999).isNew());
    }
    // The reset is in the log: the next start sees a new character, and asks it
    // as one from the next day on.
    ReviewBook book(path, ReviewSettings(), inventory(), m_clock);
    QVERIFY(book.history().state(5999).isNew());
    QVERIFY(!book.history().state(5998).isNew());
    book.startSitting(tierOne(), NoMarks, at(2, 10));
    QVERIFY(!book.queue().numbers().contains(5999));
    book.startSitting(tierOne(), NoMarks, at(3));
    QCOMPARE(book.queue().numbers().first(2), (QList<int>{5998, 5999}));
}

void TestDailyReview::settingsFromTheIniFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<double>("retention");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("newPerDay");
    QTest::newRow("set") << QByteArray("[Review]\nDesiredRetention=0.85\nDailyLimit=50\nNewPerDay=0\n") << 0.85 << 50
                         << 0;
    QTest::newRow("missing group") << QByteArray("[General]\nDailyLimit=50\n") << 0.9 << 30 << 10;
    QTest::newRow("unusable values") << QByteArray("[Review]\nDesiredRetention=1.5\nDailyLimit=lots\nNewPerDay=-3\n")
                                     << 0.9 << 30 << 10;
}

void TestDailyReview::settingsFromTheIniFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(double, retention);
    QFETCH(int, limit);
    QFETCH(int, newPerDay);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("qingjian.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    const ReviewSettings settings = ReviewSettings::load(AppDir(dir.path()));
    QCOMPARE(settings.desiredRetention, retention);
    QCOMPARE(settings.dailyLimit, limit);
    QCOMPARE(settings.newPerDay, newPerDay);
}

void TestDailyReview::settingsOfTheInstallationUnlessTheUserTakesALineIn()
{
    // As installed: the user's own file starts as a commented copy of the shipped one.
    QTemporaryDir own;
    QTemporaryDir shipped;
    QFile file(QDir(shipped.path()).filePath(QStringLiteral("qingjian.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Review]\nDesiredRetention=0.8\nDailyLimit=20\nNewPerDay=5\n");
    file.close();
    const AppDir dir(own.path(), shipped.path());
    QVERIFY(Settings::startOwnFile(dir));
    QCOMPARE(ReviewSettings::load(dir).dailyLimit, 20);
    QCOMPARE(ReviewSettings::load(dir).desiredRetention, 0.8);

    QFile ownFile(dir.learnerFilePath(QStringLiteral("qingjian.ini")));
    QVERIFY(ownFile.open(QIODevice::Append));
    ownFile.write("[Review]\nDailyLimit=40\n");
    ownFile.close();
    const ReviewSettings settings = ReviewSettings::load(dir);
    QCOMPARE(settings.dailyLimit, 40);
    QCOMPARE(settings.newPerDay, 5);
}

QTEST_GUILESS_MAIN(TestDailyReview)
#include "tst_dailyreview.moc"
