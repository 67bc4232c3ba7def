/*
 * Checks that review records survive the trip to text and back, that reading drops the lines it
 * cannot accept and keeps the others, and that an append leaves a file that reads back. The
 * records come mostly from numbered(i), so a line's expected content follows from its index alone.
 * The file tests write raw bytes or call append on a log in a temporary folder, then read it with
 * a "now" they choose, because a record dated after that moment is refused. One test forks a
 * writer process and kills it, so the file needs POSIX process calls.
 */
#include "reviewfixture.h"
#include "reviewlog.h"

#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Lets a ReviewRecord be a column of a QTest data table, as in linesRoundTrip_data. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(ReviewRecord)

namespace {
// The offset is fixed, so the expected text does not depend on the time zone of the machine
// running the test. 19:30 at +08:00 is 11:30 UTC.
const QDateTime start(QDate(2026, 3, 1), QTime(19, 30), Qt::OffsetFromUTC, 8 * 3600);
// Built once, before main runs, and passed to each read below, which checks a line's number and
// character against it.
const CharacterInventory inventory = ReviewFixture::inventory();

// The record the writer appends as its i-th line: time and number name i.
ReviewRecord numbered(int i)
{
    // The remainder keeps the number within 0 to 6729 however long a writer loops: record 6730 has
    // number 0 again but a later time. Every third record is Wrong, starting with 0.
    return {start.addSecs(i), i % 6730, ReviewFixture::character(i % 6730),
            i % 3 == 0 ? ReviewRecord::Kind::Wrong : ReviewRecord::Kind::Right};
}

// Read as a start long after every record here would read it.
ReviewLog::Contents readLater(const ReviewLog &log)
{
    // A year is 31,536,000 seconds and record i lies i seconds after start, so even a fast
    // writer's records stay before this "now".
    return log.read(inventory, start.addYears(1));
}

// The messages logged while it lives, with their category.
class CapturedMessages
{
public:
    // While this object lives, messages go to the list and are not passed on to the previous
    // handler, which is kept so that the destructor can put it back.
    CapturedMessages()
        : m_previous(qInstallMessageHandler(capture))
    {
        // The list is static and outlives each object, so messages of an earlier capture have to
        // be dropped here.
        s_messages.clear();
    }
    ~CapturedMessages() { qInstallMessageHandler(m_previous); }
    QStringList inCategory(const char *category) const
    {
        QStringList texts;
        for (const auto &[type, name, text] : s_messages) {
            if (type == QtWarningMsg && name == QLatin1String(category))
                texts.append(text);
        }
        return texts;
    }
    // Counts messages of every type and category. If it equals the size of inCategory(), nothing
    // but warnings of that category was logged.
    qsizetype count() const { return s_messages.size(); }

private:
    // Static because Qt takes a plain function as its handler, with no object attached. That is
    // why the list is static too, and why two captures alive at once would share it.
    static void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        s_messages.append({type, QString::fromLatin1(context.category), text});
    }
    static inline QList<std::tuple<QtMsgType, QString, QString>> s_messages;
    QtMessageHandler m_previous;
};

// A file that cannot be opened gives the same result as an empty one, so
// killedWriterLosesNoEarlierLine can poll before its writer has created the file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The QFile closes on return, which flushes the bytes, so a read
// that follows sees them.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// QTest runs each _data slot first and then the slot of the same name once per row. Tests that
// touch files make their own temporary folder, so none depends on another having run.
class TestReviewLog : public QObject
{
    Q_OBJECT

private slots:
    void linesRoundTrip_data();
    void linesRoundTrip();
    void malformedLinesAreRejected_data();
    void malformedLinesAreRejected();
    void readSkipsBadLinesAndKeepsTheRest();
    void readTrustsOnlyWhatCanBeTrue_data();
    void readTrustsOnlyWhatCanBeTrue();
    void tornLastLineIsSkippedAndCutBeforeTheNextAppend();
    void killedWriterLosesNoEarlierLine();
    void appendCreatesTheFileAndRefusesWhatWouldNotReadBack();
};

void TestReviewLog::linesRoundTrip_data()
{
    QTest::addColumn<ReviewRecord>("record");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("right, east of UTC") << ReviewRecord{start, 6729, QStringLiteral("的"), ReviewRecord::Kind::Right}
                                        << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的\tright");
    // 23:59:59 at -03:30 is already 03:29:59 on 1 January in UTC, so this is the row that fails if
    // day() is taken from UTC. The offset is -12600 seconds, and 0 is the lowest number.
    QTest::newRow("wrong, west of UTC, half-hour offset")
        << ReviewRecord{QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -(3 * 3600 + 1800)), 0,
                        QStringLiteral("亍"), ReviewRecord::Kind::Wrong}
        << QByteArray("2026-12-31T23:59:59-03:30\t0\t亍\twrong");
    // An offset of zero is written as +00:00, not as the Z that ISO dates also allow.
    QTest::newRow("reset at UTC") << ReviewRecord{QDateTime(QDate(2027, 1, 2), QTime(0, 0), Qt::OffsetFromUTC, 0), 42,
                                                  QStringLiteral("龠"), ReviewRecord::Kind::Reset}
                                  << QByteArray("2027-01-02T00:00:00+00:00\t42\t龠\treset");
}

void TestReviewLog::linesRoundTrip()
{
    QFETCH(ReviewRecord, record);
    QFETCH(QByteArray, line);
    // The line carries no line feed of its own; whoever puts it in a file adds one.
    QCOMPARE(record.toLine(), line);
    const auto read = ReviewRecord::fromLine(line);
    QVERIFY(read);
    QCOMPARE(*read, record);
    // The day is the learner's, not UTC's.
    QCOMPARE(read->day(), record.time.date());
}

void TestReviewLog::malformedLinesAreRejected_data()
{
    // Nearly every row is the valid line for number 6729 with one thing spoiled, so a row that
    // gets through points at the check that failed.
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("three fields") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的");
    QTest::newRow("five fields") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的\tright\tx");
    QTest::newRow("unknown kind") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的\tgood");
    QTest::newRow("kind cut off") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的\trig");
    // The first number past the end, since valid ones run from 0 to 6729.
    QTest::newRow("number too high") << QByteArray("2026-03-01T19:30:00+08:00\t6730\t的\tright");
    QTest::newRow("negative number") << QByteArray("2026-03-01T19:30:00+08:00\t-1\t的\tright");
    QTest::newRow("number not digits") << QByteArray("2026-03-01T19:30:00+08:00\t67x9\t的\tright");
    QTest::newRow("no character") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t\tright");
    QTest::newRow("two characters") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t的了\tright");
    // 的 is the three bytes e7 9a 84 in UTF-8; with the last one missing the field does not decode
    // to a character.
    QTest::newRow("character cut mid-byte") << QByteArray("2026-03-01T19:30:00+08:00\t6729\t\xe7\x9a\tright");
    QTest::newRow("30 February") << QByteArray("2026-02-30T19:30:00+08:00\t6729\t的\tright");
    QTest::newRow("hour 24") << QByteArray("2026-03-01T24:30:00+08:00\t6729\t的\tright");
    // Without an offset the moment would depend on the time zone of whoever reads the file.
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
    writeBytes(path,
               numbered(0).toLine() + "\n" + "garbage\n" + numbered(1).toLine() + "\r\n" + "\n"
                   + "2026-03-01T19:30:00+08:00\t99999\t的\tright\n" + numbered(2).toLine() + "\n");
    const ReviewLog::Contents contents = readLater(ReviewLog(path));
    QCOMPARE(contents.records, (QList<ReviewRecord>{numbered(0), numbered(1), numbered(2)}));
    // These are the garbage line and the one numbered 99999. The blank line is not counted, and
    // the carriage return after record 1 does not spoil it.
    QCOMPARE(contents.skippedLines, 2);
}

void TestReviewLog::readTrustsOnlyWhatCanBeTrue_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("kept"); // numbered(i) for each i
    QTest::addColumn<QStringList>("warnings"); // what the developer's log says, in order
    const QByteArray feed("\n");
    const auto line = [](int i) { return numbered(i).toLine() + '\n'; };
    // "Now" in these rows is start + 60 s, 11:31 UTC.
    QTest::newRow("good lines") << line(0) + line(1) + line(2) << QList<int>{0, 1, 2} << QStringList();
    // Record 60 is dated exactly "now". The limit itself is accepted; only a later time is
    // refused.
    QTest::newRow("written at this very second") << line(60) << QList<int>{60} << QStringList();
    QTest::newRow("dated years ahead") << line(0) + "2031-03-01T19:30:00+08:00\t2\t" + numbered(2).character.toUtf8()
            + "\tright\n" + line(1) << QList<int>{0, 1}
                                       << QStringList{QStringLiteral(
                                              "line 2 skipped: dated 2031-03-01T19:30:00+08:00, after now")};
    // 12:00 UTC reads earlier than 19:31 on the wall clock, but is after it.
    QTest::newRow("ahead in another time zone")
        << "2026-03-01T12:00:00+00:00\t5\t" + numbered(5).character.toUtf8() + "\twrong\n" + line(0) << QList<int>{0}
        << QStringList{QStringLiteral("line 1 skipped: dated 2026-03-01T12:00:00Z, after now")};
    // Both fields are well formed, and linesRoundTrip parses this very pair. The disagreement
    // shows only against the inventory, so it is found by read() and not by fromLine().
    QTest::newRow("number and character disagree")
        << line(0) + "2026-03-01T19:30:05+08:00\t6729\t的\twrong\n" + line(1) << QList<int>{0, 1}
        << QStringList{QStringLiteral("line 2 skipped: number 6729 is %1 in the character list, not 的")
                           .arg(ReviewFixture::character(6729))};
    // The mark belongs to the file and not to the first record, so it costs neither a line nor a
    // warning.
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + line(0) + line(1) << QList<int>{0, 1} << QStringList();
    QTest::newRow("byte-order mark, CR LF, blank line")
        << "\xEF\xBB\xBF" + numbered(0).toLine() + "\r\n\r\n" + numbered(1).toLine() + "\r\n"
        << QList<int>{0, 1} << QStringList();
    QTest::newRow("all at once") << "\xEF\xBB\xBF" + line(0) + "garbage\n" + "2026-03-01T19:30:09+08:00\t3\t的\tright\n"
            + line(4) + "2099-01-01T00:00:00+08:00\t1\t" + numbered(1).character.toUtf8() + "\treset\n"
            + numbered(5).toLine()
                                 << QList<int>{0, 4}
                                 << QStringList{QStringLiteral("line 2 skipped: not a review record"),
                                                QStringLiteral("line 3 skipped: number 3"),
                                                QStringLiteral("line 5 skipped: dated 2099"),
                                                QStringLiteral("line 6 skipped: cut off")};
}

void TestReviewLog::readTrustsOnlyWhatCanBeTrue()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, kept);
    QFETCH(QStringList, warnings);
    QTemporaryDir dir;
    const QString path = dir.filePath(ReviewLog::FileName);
    writeBytes(path, bytes);

    ReviewLog::Contents contents;
    QStringList logged;
    {
        // The inner scope limits the capture to this one read. The previous handler returns at the
        // closing brace, even when the comparison inside fails and leaves the test early.
        const CapturedMessages messages;
        contents = ReviewLog(path).read(inventory, start.addSecs(60));
        logged = messages.inCategory("qingjian.review");
        QCOMPARE(messages.count(), logged.size());
    }
    QList<ReviewRecord> expected;
    for (const int i : kept)
        expected.append(numbered(i));
    QCOMPARE(contents.records, expected);
    QCOMPARE(contents.skippedLines, warnings.size());
    // Besides matching the count, this keeps logged[i] within bounds in the loop below.
    QCOMPARE(logged.size(), warnings.size());
    for (int i = 0; i < warnings.size(); ++i) {
        QVERIFY2(logged[i].startsWith(QStringLiteral("review log ") + path + QStringLiteral(", ") + warnings[i]),
                 qPrintable(logged[i]));
    }
}

void TestReviewLog::tornLastLineIsSkippedAndCutBeforeTheNextAppend()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ReviewLog::FileName);
    const QByteArray intact = numbered(0).toLine() + "\n" + numbered(1).toLine() + "\n";
    // The whole record is there but its line feed is not: it was never confirmed.
    writeBytes(path, intact + numbered(2).toLine());
    ReviewLog log(path);
    QCOMPARE(readLater(log).records, (QList<ReviewRecord>{numbered(0), numbered(1)}));
    // The second read still finds the torn line: reading leaves the file as it is, and only an
    // append cuts it.
    QCOMPARE(readLater(log).skippedLines, 1);

    // Record 3 must not be added straight behind the unfinished record 2, or the two would run
    // together into one unreadable line.
    QVERIFY(log.append(numbered(3)));
    QCOMPARE(fileBytes(path), intact + numbered(3).toLine() + "\n");
    QCOMPARE(readLater(log).skippedLines, 0);
}

void TestReviewLog::killedWriterLosesNoEarlierLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ReviewLog::FileName);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    // The child leaves this branch only by _exit or by the kill. A normal return would run the
    // destructor of its copy of dir and remove the folder the parent still needs.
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
    // Stops after 200 complete lines or 20 seconds, whichever comes first. After a timeout the
    // size check below fails.
    while (fileBytes(path).count('\n') < 200 && waited.elapsed() < 20000)
        QThread::msleep(5);
    // A pause of 0 to 19 ms lets the kill land at a different point of an append from run to run.
    QThread::msleep(QRandomGenerator::global()->bounded(20));
    QCOMPARE(::kill(child, SIGKILL), 0);
    int status = 0;
    // Collects the child, so it is certainly gone before the file is read.
    QCOMPARE(::waitpid(child, &status, 0), child);
    // False if the writer ended by itself with _exit(1), that is, if an append failed before the
    // kill.
    QVERIFY(WIFSIGNALED(status));

    const ReviewLog::Contents contents = readLater(ReviewLog(path));
    QVERIFY(contents.records.size() >= 200);
    QVERIFY(contents.skippedLines <= 1);
    // Comparing by index shows that no record is missing, doubled or out of order, not just that
    // enough of them are there.
    for (int i = 0; i < contents.records.size(); ++i)
        QCOMPARE(contents.records[i], numbered(i));

    // The log opens again and the next line follows the last intact one.
    const int next = int(contents.records.size());
    QVERIFY(ReviewLog(path).append(numbered(next)));
    const ReviewLog::Contents after = readLater(ReviewLog(path));
    // If the kill left a torn line, the append has removed it.
    QCOMPARE(after.skippedLines, 0);
    QCOMPARE(after.records.size(), next + 1);
    QCOMPARE(after.records.last(), numbered(next));
}

void TestReviewLog::appendCreatesTheFileAndRefusesWhatWouldNotReadBack()
{
    QTemporaryDir dir;
    ReviewLog log(dir.filePath(ReviewLog::FileName));
    // A log whose file does not exist yet reads as empty.
    QCOMPARE(readLater(log).records.size(), 0);
    QVERIFY(log.append(numbered(0)));
    QCOMPARE(readLater(log).records, QList<ReviewRecord>{numbered(0)});

    ReviewRecord twoCharacters = numbered(1);
    // The line feed inside the character would split the record over two lines. The append has to
    // refuse it and leave the file unchanged.
    twoCharacters.character = QStringLiteral("的\n了");
    QVERIFY(!log.append(twoCharacters));
    QCOMPARE(readLater(log).records, QList<ReviewRecord>{numbered(0)});
    QCOMPARE(readLater(log).skippedLines, 0);

    // An append creates a missing file but not a missing folder; it returns false and leaves
    // nothing behind.
    ReviewLog nowhere(dir.filePath(QStringLiteral("missing-folder/") + ReviewLog::FileName));
    QVERIFY(!nowhere.append(numbered(0)));
    QVERIFY(!QFile::exists(nowhere.filePath()));
}

QTEST_GUILESS_MAIN(TestReviewLog)
#include "tst_reviewlog.moc"
