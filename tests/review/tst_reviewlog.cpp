#include "reviewlog.h"

#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ReviewRecord)

namespace {
const QDateTime start(QDate(2026, 3, 1), QTime(19, 30), Qt::OffsetFromUTC, 8 * 3600);

// The record the writer appends as its i-th line: time and number name i.
ReviewRecord numbered(int i)
{
    return {start.addSecs(i), i % 6730, QString(QChar(0x4E00 + i % 6730)),
            i % 3 == 0 ? ReviewRecord::Kind::Wrong : ReviewRecord::Kind::Right};
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestReviewLog : public QObject
{
    Q_OBJECT

private slots:
    void linesRoundTrip_data();
    void linesRoundTrip();
    void malformedLinesAreRejected_data();
    void malformedLinesAreRejected();
    void readSkipsBadLinesAndKeepsTheRest();
    void tornLastLineIsSkippedAndCutBeforeTheNextAppend();
    void killedWriterLosesNoEarlierLine();
    void appendCreatesTheFileAndRefusesWhatWouldNotReadBack();
};

void TestReviewLog::linesRoundTrip_data()
{
    QTest::addColumn<ReviewRecord>("record");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("right, east of UTC")
        << ReviewRecord{start, 6729, QStringLiteral("的"), ReviewRecord::Kind::Right}
        << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的\tright");
    QTest::newRow("wrong, west of UTC, half-hour offset")
        << ReviewRecord{QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -(3 * 3600 + 1800)), 0,
                        QStringLiteral("亍"), ReviewRecord::Kind::Wrong}
        << QByteArray("2026-12-31T23:59:59-03:30\t0\t亍\twrong");
    QTest::newRow("reset at UTC")
        << ReviewRecord{QDateTime(QDate(2027, 1, 2), QTime(0, 0), Qt::OffsetFromUTC, 0), 42, QStringLiteral("龠"),
                        ReviewRecord::Kind::Reset}
        << QByteArray("2027-01-02T00:00:00+00:00\t42\t龠\treset");
}

void TestReviewLog::linesRoundTrip()
{
    QFETCH(ReviewRecord, record);
    QFETCH(QByteArray, line);
    QCOMPARE(record.toLine(), line);
    const auto read = ReviewRecord::fromLine(line);
    QVERIFY(read);
    QCOMPARE(*read, record);
    // The day is the learner's, not UTC's.
    QCOMPARE(read->day(), record.time.date());
}

void TestReviewLog::malformedLinesAreRejected_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("three fields") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的");
    QTest::newRow("five fields") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的\tright\tx");
    QTest::newRow("unknown kind") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的\tgood");
    QTest::newRow("kind cut off") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的\trig");
    QTest::newRow("number too high") << QByteArray("2026-03-01T19:30:00+08:00\t6730\t的\tright");
    QTest::newRow("negative number") << QByteArray("2026-03-01T19:30:00+08:00\t-1\t的\tright");
    QTest::newRow("number not digits") << QByteArray("2026-03-01T19:30:00+08:00\t67x9\t的\tright");
    QTest::newRow("no character") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t\tright");
    QTest::newRow("two characters") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的了\tright");
    QTest::newRow("character cut mid-byte") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t\xe7\x9a\tright");
    QTest::newRow("30 February") << QByteArray("2026-02-30T19:30:00+08:00\t6729\t的\tright");
    QTest::newRow("hour 24") << QByteArray("2026-03-01T24:30:00+08:00\t6729\t的\tright");
    QTest::newRow("no offset") << QByteArray("2026-03-01T19:30:00\t6729\t的\tright");
    QTest::newRow("time cut off") << QByteArray("2026-03-01T19:3");
}

void TestReviewLog::malformedLinesAreRejected()
{
    QFETCH(QByteArray, line);
    QVERIFY(!ReviewRecord::fromLine(line));
}

void TestReviewLog::readSkipsBadLinesAndKeepsTheRest()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ReviewLog::FileName);
    writeBytes(path, numbered(0).toLine() + "\n" + "garbage\n" + numbered(1).toLine() + "\r\n" + "\n"
                         + "2026-03-01T19:30:00+08:00\t99999\t的\tright\n" + numbered(2).toLine() + "\n");
    const ReviewLog::Contents contents = ReviewLog(path).read();
    QCOMPARE(contents.records, (QList<ReviewRecord>{numbered(0), numbered(1), numbered(2)}));
    QCOMPARE(contents.skippedLines, 2);
}

void TestReviewLog::tornLastLineIsSkippedAndCutBeforeTheNextAppend()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ReviewLog::FileName);
    const QByteArray intact = numbered(0).toLine() + "\n" + numbered(1).toLine() + "\n";
    // The whole record is there but its line feed is not: it was never confirmed.
    writeBytes(path, intact + numbered(2).toLine());
    ReviewLog log(path);
    QCOMPARE(log.read().records, (QList<ReviewRecord>{numbered(0), numbered(1)}));
    QCOMPARE(log.read().skippedLines, 1);

    QVERIFY(log.append(numbered(3)));
    QCOMPARE(fileBytes(path), intact + numbered(3).toLine() + "\n");
    QCOMPARE(log.read().skippedLines, 0);
}

void TestReviewLog::killedWriterLosesNoEarlierLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ReviewLog::FileName);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ReviewLog log(path);
        for (int i = 0;; ++i) {
            if (!log.append(numbered(i)))
                _exit(1);
        }
    }
    // Let the writer get well into its loop, then kill it wherever it is.
    QElapsedTimer waited;
    waited.start();
    while (fileBytes(path).count('\n') < 200 && waited.elapsed() < 20000)
        QThread::msleep(5);
    QThread::msleep(QRandomGenerator::global()->bounded(20));
    QCOMPARE(::kill(child, SIGKILL), 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));

    const ReviewLog::Contents contents = ReviewLog(path).read();
    QVERIFY(contents.records.size() >= 200);
    QVERIFY(contents.skippedLines <= 1);
    for (int i = 0; i < contents.records.size(); ++i)
        QCOMPARE(contents.records[i], numbered(i));

    // The log opens again and the next line follows the last intact one.
    const int next = int(contents.records.size());
    QVERIFY(ReviewLog(path).append(numbered(next)));
    const ReviewLog::Contents after = ReviewLog(path).read();
    QCOMPARE(after.skippedLines, 0);
    QCOMPARE(after.records.size(), next + 1);
    QCOMPARE(after.records.last(), numbered(next));
}

void TestReviewLog::appendCreatesTheFileAndRefusesWhatWouldNotReadBack()
{
    QTemporaryDir dir;
    ReviewLog log(dir.filePath(ReviewLog::FileName));
    QCOMPARE(log.read().records.size(), 0);
    QVERIFY(log.append(numbered(0)));
    QCOMPARE(log.read().records, QList<ReviewRecord>{numbered(0)});

    ReviewRecord twoCharacters = numbered(1);
    twoCharacters.character = QStringLiteral("的\n了");
    QVERIFY(!log.append(twoCharacters));
    QCOMPARE(log.read().records, QList<ReviewRecord>{numbered(0)});
    QCOMPARE(log.read().skippedLines, 0);

    ReviewLog nowhere(dir.filePath(QStringLiteral("missing-folder/") + ReviewLog::FileName));
    QVERIFY(!nowhere.append(numbered(0)));
    QVERIFY(!QFile::exists(nowhere.filePath()));
}

QTEST_GUILESS_MAIN(TestReviewLog)
#include "tst_reviewlog.moc"
