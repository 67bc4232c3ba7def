// What one submitted answer costs now that 记录.txt is written (atomically, synced)
// with each one: the whole answer (mark, review log line, record, reveal) and the
// record write alone, in a folder of the temporary file system and one beside the
// build (a real disk where the build lives on one).
#include "appdir.h"
#include "characterinventory.h"
#include "dictationsession.h"
#include "dictationstate.h"
#include "fakeservices.h"
#include "record.h"
#include "recordingfrontend.h"
#include "reviewbook.h"

#include <QtTest>

#include "benchclock.h"

namespace {
constexpr int AnswersPerRun = 20;

void measureIn(const QString &where, const QString &parent)
{
    QTemporaryDir folder(parent + QStringLiteral("/bench_answer-XXXXXX"));
    const AppDir dir(folder.path());
    QStringList lines;
    for (int number = 0; number < CharacterInventory::CharacterCount; ++number)
        lines.append(QString(QChar(0x4E00 + 1 + CharacterInventory::TopNumber - number)));
    dir.writeTextFile(CharacterInventory::FileName, lines.join(QStringLiteral("\r\n")));

    FixedClock clock;
    ReviewBook book(dir, CharacterInventory::shared(dir), clock);
    DictationState state;
    state.reviewSchedule = &book;
    RecordingFrontEnd frontEnd;
    DictationSession session(frontEnd, frontEnd, state,
                             {PolyphoneTable(), SharedTable<PinyinDictionary>::ready({}),
                              CharacterInventory::shared(dir), SharedTable<Lexicon::Texts>::ready({})});
    session.load(dir);
    session.select(0, 0);
    session.dictate(0, 0);

    std::printf("%s (%s)\n", qPrintable(where), qPrintable(parent));
    int answered = 0;
    const double answers = medianMs(7, [&] {
        for (int i = 0; i < AnswersPerRun; ++i, ++answered) {
            session.chooseMark(answered % 5 != 0);
            session.submit();
            session.dictateNext();
        }
    });
    report("  one answer: mark, log line, record, reveal (median of 7)", answers / AnswersPerRun);
    const QString digits = session.recordDigits();
    report("  the record write alone (median of 7)", medianMs(7, [&] { dir.writeTextFile(Record::FileName, digits); }));
}
} // namespace

class BenchAnswer : public QObject
{
    Q_OBJECT
private slots:
    void answer()
    {
        measureIn(QStringLiteral("temporary folder"), QDir::tempPath());
        measureIn(QStringLiteral("beside the build"), QCoreApplication::applicationDirPath());
    }
};

QTEST_GUILESS_MAIN(BenchAnswer)
#include "bench_answer.moc"
