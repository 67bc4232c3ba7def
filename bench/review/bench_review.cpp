// What a start of 今日复习 pays: reading and replaying a 200,000-line review log
// (several years of daily practice) into every character's state, and what opening
// the progress window over it costs, construction to first paint.
#include "characterinventory.h"
#include "dailyreview.h"
#include "progressdata.h"
#include "progresswindow.h"
#include "reviewhistory.h"
#include "reviewlog.h"
#include "reviewsettings.h"

#include <QtTest>

#include "../../tests/review/reviewfixture.h"
#include "../dictation/benchclock.h"

namespace {
constexpr int LogLines = 200000;
// After every line of the log.
const QDateTime Later(QDate(2100, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 0);

// A learner working through the tiers: each day some new characters, the rest
// reviews of characters already seen; about one answer in six wrong.
QByteArray syntheticLog()
{
    // The seed is fixed, so each run builds the same log and figures from different runs can be
    // compared.
    QByteArray bytes;
    QRandomGenerator random(20261216);
    const QDateTime start(QDate(2022, 1, 1), QTime(19, 0), Qt::OffsetFromUTC, 8 * 3600);
    int introduced = 0;
    for (int line = 0; line < LogLines; ++line) {
        const int day = line / 150;
        const bool fresh = introduced < CharacterInventory::CharacterCount && line % 15 == 0;
        const int rank = fresh ? introduced++ : random.bounded(std::max(1, introduced));
        // Ranks count down from the top number: rank 0 is TopNumber, rank 5 is TopNumber - 5.
        const int number = CharacterInventory::TopNumber - rank;
        // Answers are 20 seconds apart from 19:00. The last of a day comes 149 * 20 = 2980 seconds
        // later, at 19:49:40, so times rise through the whole log and no session crosses midnight.
        const ReviewRecord record{start.addDays(day).addSecs(line % 150 * 20), number, ReviewFixture::character(number),
                                  random.bounded(6) == 0 ? ReviewRecord::Kind::Wrong : ReviewRecord::Kind::Right};
        bytes += record.toLine() + '\n';
    }
    return bytes;
}
} // namespace

class BenchReview : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, which read the log written here. A failed check
    // here keeps them from running.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile file(m_dir.filePath(ReviewLog::FileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(syntheticLog());
        file.close();
        std::printf("log: %d lines, %.1f MB\n", LogLines, file.size() / 1e6);
    }

    void replayLog()
    {
        const ReviewLog log(m_dir.filePath(ReviewLog::FileName));
        ReviewLog::Contents contents;
        report("read + parse 200,000 lines (median of 7)",
               medianMs(7, [&] { contents = log.read(m_inventory, Later); }));
        // Shows that no line was dropped in reading. On a mismatch the slot returns here, before
        // last() is called on what could be an empty list.
        QCOMPARE(contents.records.size(), LogLines);
        ReviewHistory history;
        report("replay into 6730 states (median of 7)",
               medianMs(7, [&] { history = ReviewHistory::replay(contents.records, 0.9); }));
        report("read + parse + replay (median of 7)",
               medianMs(7, [&] { history = ReviewHistory::replay(log.read(m_inventory, Later).records, 0.9); }));
        // The plan is made for the day of the last answer, not the real date, so the result does
        // not depend on when the benchmark runs.
        const QDate today = contents.records.last().day();
        QList<int> plan;
        report("today's plan (median of 7)", medianMs(7, [&] {
                   plan = DailyReview::plan(history, m_inventory.tierNumbers(1), QString(), today, ReviewSettings());
               }));
        std::printf("planned today: %lld\n", static_cast<long long>(plan.size()));
    }

    void openProgressWindow()
    {
        const ReviewLog log(m_dir.filePath(ReviewLog::FileName));
        const ReviewLog::Contents contents = log.read(m_inventory, Later);
        const ReviewHistory history = ReviewHistory::replay(contents.records, 0.9);
        const QString record(CharacterInventory::CharacterCount, u'2');
        const QDate today = contents.records.last().day();
        report("progress data (median of 7)",
               medianMs(7, [&] { ProgressData::compute(record, history, today, ReviewSettings(), 2400); }));
        // Computed once more outside the timing, so the next figure holds the window's cost alone.
        const ProgressData data = ProgressData::compute(record, history, today, ReviewSettings(), 2400);
        report("progress window: construct + first paint (median of 7)", medianMs(7, [&] {
                   ProgressWindow window(data);
                   // grab() lays out and renders the window into a pixmap without showing it. The
                   // window is destroyed within each run, so that is timed too.
                   window.grab();
               }));
    }

private:
    QTemporaryDir m_dir;
    const CharacterInventory m_inventory = ReviewFixture::inventory();
};

QTEST_MAIN(BenchReview)
#include "bench_review.moc"
