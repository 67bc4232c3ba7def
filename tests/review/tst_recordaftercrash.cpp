// A sitting of 今日复习 killed mid-way (SIGKILL, no chance to save) loses no
// answer: every answer the review log holds is in 记录.txt too, and the next
// start shows their marks. The answers are given by this same program run as a
// child process, which then waits to be killed.
#include "appdir.h"
#include "boardfill.h"
#include "characterinventory.h"
#include "dictationsession.h"
#include "dictationstate.h"
#include "fakeservices.h"
#include "record.h"
#include "recordingfrontend.h"
#include "reviewbook.h"
#include "reviewlog.h"

#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace {

const char ChildOption[] = "--answer-then-wait";
constexpr int Answers = 5;

QString characterOf(int number)
{
    return QString(QChar(0x4E00 + 1 + 6729 - number));
}

DictationTables noTables(const AppDir &dir)
{
    return {PolyphoneTable(), SharedTable<PinyinDictionary>::ready({}), CharacterInventory::shared(dir),
            SharedTable<Lexicon::Texts>::ready({})};
}

// The child: five answers of a sitting, each line "number mark" on stdout as it
// is given, then "answered", then it waits for the end.
int answerThenWait(const QString &folder)
{
    const AppDir dir(folder);
    FixedClock clock;
    ReviewBook book(dir, CharacterInventory::shared(dir), clock);
    DictationState state;
    state.reviewSchedule = &book;
    RecordingFrontEnd frontEnd;
    DictationSession session(frontEnd, frontEnd, state, noTables(dir));
    session.load(dir);
    session.startReview();
    for (int i = 0; i < Answers; ++i) {
        session.chooseMark(i % 3 != 1);
        session.submit();
        const BoardItem *answered = session.board().selectedItem(TierBoard::BoxIndex);
        std::printf("%s %d\n", qPrintable(answered->number), int(answered->mark));
        std::fflush(stdout);
        session.dictateNext();
    }
    std::printf("answered\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

} // namespace

class TestRecordAfterCrash : public QObject
{
    Q_OBJECT
private slots:
    void answersOfAKilledSittingAreInTheRecord()
    {
        QTemporaryDir folder;
        const AppDir dir(folder.path());
        QStringList lines;
        for (int number = 0; number < CharacterInventory::CharacterCount; ++number)
            lines.append(characterOf(number));
        QVERIFY(dir.writeTextFile(CharacterInventory::FileName, lines.join(QStringLiteral("\r\n"))));

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildOption), folder.path()});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        while (!out.contains("answered\n") && child.waitForReadyRead(10000))
            out += child.readAllStandardOutput();
        QVERIFY2(out.contains("answered\n"), out.constData());
        child.kill(); // SIGKILL: nothing is saved on the way out
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QString record = Record::fromFileText(dir.readTextFile(Record::FileName));
        const QList<ReviewRecord> logged = ReviewLog(dir.filePath(ReviewLog::FileName))
                                               .read(CharacterInventory::load(dir), FixedClock().now())
                                               .records;
        QCOMPARE(logged.size(), Answers);
        const QList<QByteArray> answers = out.trimmed().split('\n').mid(0, Answers);
        for (int i = 0; i < Answers; ++i) {
            const QList<QByteArray> answer = answers[i].split(' ');
            const int number = answer[0].toInt();
            const Mark mark = Mark(answer[1].toInt());
            QCOMPARE(logged[i].number, number);
            QCOMPARE(logged[i].kind, mark == MarkGreen ? ReviewRecord::Kind::Right : ReviewRecord::Kind::Wrong);
            QCOMPARE(markFromRecord(record, number), mark);
        }

        // The next start shows them.
        RecordingFrontEnd frontEnd;
        DictationState state;
        DictationSession restarted(frontEnd, frontEnd, state, noTables(dir));
        restarted.load(dir);
        for (const QByteArray &line : answers) {
            const int number = line.split(' ')[0].toInt();
            const int tier = CharacterInventory::tierOf(number);
            const BoardItem *item = restarted.board().itemAt(tier, CharacterInventory::positionInTier(number) - 1);
            QCOMPARE(int(item->mark), line.split(' ')[1].toInt());
        }
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], ChildOption) == 0)
        return answerThenWait(QString::fromLocal8Bit(argv[2]));
    TestRecordAfterCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordaftercrash.moc"
