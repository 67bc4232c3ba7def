/*
 * Drives a dictation window in an application directory of its own, with fake platform services,
 * and checks what reaches the disk and what a second window reads back. A test seeds the record or
 * box file, opens the window, acts through its buttons and board, then compares marks, box
 * entries, prompts or file bytes. The record has one digit per character, from number 6729 down to
 * 0: 0 unset, 1 plain, 2 green, 3 red, 4 blue. Files are read on opening and written on closing,
 * so seeding must come before `open()`, and a modal dialog's answer must be arranged before the
 * click that opens it.
 */
#include "form3fixture.h"

#include "form5.h"
#include "form6.h"
#include "gbk.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString RecordFile = QStringLiteral("记录.txt");
const QString BoxFile = QStringLiteral("生字.txt");

// A record that gives all characters the same mark, without a line break. Its `left(720)` covers
// the numbers 6729 down to 6010; a record that short leaves the rest unset.
QString Digits(QChar digit)
{
    return QString(CharacterInventory::CharacterCount, digit);
}

// Turns a character number into its tier and row, as 4999 into tier 3, row 0. The item is
// dereferenced at once, so the number must be on the loaded board.
Mark MarkOf(Form3 &form, int number)
{
    return form.board().itemAt(CharacterInventory::tierOf(number), Form3Fixture::rowOf(number))->mark;
}

// Gives the items in box order as "number=entry", the form they have in the box file without the
// closing "|".
QStringList BoxOf(Form3 &form)
{
    QStringList items;
    for (const BoardItem &item : form.board().items(TierBoard::BoxIndex))
        items.append(item.number + u'=' + item.entry);
    return items;
}

// Returns the bytes undecoded, so that encoding and line breaks can be compared too. A file that
// cannot be opened gives a marker text, which keeps it distinct from an empty file.
QByteArray RawFile(const TempAppDir &app, const QString &name)
{
    QFile file(app.dir().filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Runs `act` on the modal dialog of type D once it is open.
template<typename D>
void WhenOpen(std::function<void(D &)> act)
{
    // The zero timer fires inside the event loop that the modal dialog starts, so this must be
    // called before the click that opens the dialog. `act` is copied into the lambda because the
    // caller's argument is gone by then. It has to close the dialog, or that click does not
    // return.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(*dialog);
    });
}
} // namespace

// The dictation window's record, new-character box, test pick, worksheets and
// lookup, and what survives closing and loading the window again.
class TestForm3Persistence : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so none of them sees files, state or
    // queued answers left by another.
    void init()
    {
        f = std::make_unique<Form3Fixture>();
    }
    // Also runs when a check has failed and the test function returned early.
    void cleanup() { f.reset(); }

    void restartKeepsMarksAndBox()
    {
        // Tier 3 holds 4999 down to 4500. The blue marks set below on row 0 of tiers 3 and 5
        // therefore belong to 4999 and 3999.
        f->state.TestList = 3;
        Form3 &form = f->open();
        f->clickNumber(6729); // 的
        form.Command3->click();
        QCOMPARE(form.Image1[0]->text(), "的"); // revealed as by a double click
        f->clickNumber(6728); // 大
        // Option1[0], checked from the start, made 6729 green; with Option1[1] the next submit
        // makes 6728 red.
        form.Option1[1]->click();
        form.Command3->click();
        form.Command4->click();
        form.appendTextbookEntries(QStringLiteral("春 天"), QStringLiteral("花朵  小鸟"));
        form.board().setMark(3, 0, MarkBlue); // the test tier's pick is not kept
        form.board().setMark(5, 0, MarkBlue); // a pick of an earlier test tier is
        // The box holds one item when the textbook entries arrive, so their numbers go on from 2.
        const QStringList box = {"6728=大", "2=春", "3=天", "4=花朵", "5=小鸟"};
        QCOMPARE(BoxOf(form), box);

        form.close();

        const QString saved = f->app.read(RecordFile);
        QCOMPARE(saved.size(), CharacterInventory::CharacterCount + 2);
        // The digits 2 and 3 stand for 6729 and 6728; untouched numbers are saved as 0.
        QVERIFY(saved.startsWith("23000"));
        QVERIFY(saved.endsWith("\r\n"));
        QCOMPARE(f->app.read(BoxFile), "6728=大|2=春|3=天|4=花朵|5=小鸟|\r\n");

        // The old window is destroyed first, so the new one has to fill its board and box from the
        // files.
        f->form.reset();
        Form3 &again = f->open();
        QCOMPARE(MarkOf(again, 6729), MarkGreen);
        QCOMPARE(MarkOf(again, 6728), MarkRed);
        // A pick in the test tier comes back as plain, not as unset like the untouched 6727.
        QCOMPARE(MarkOf(again, 4999), MarkPlain);
        QCOMPARE(MarkOf(again, 3999), MarkBlue);
        QCOMPARE(MarkOf(again, 6727), MarkUnset);
        QCOMPARE(BoxOf(again), box);
    }

    void emptyBoxSavesALineBreak()
    {
        f->app.write(BoxFile, QStringLiteral("1=春|\r\n"));
        Form3 &form = f->open();
        QCOMPARE(BoxOf(form), QStringList{"1=春"});
        form.Command6->click();
        form.close();
        // Without items no "|" is written either. The line break alone replaces the old contents,
        // so the removed entry cannot return at the next start.
        QCOMPARE(RawFile(f->app, BoxFile), QByteArray("\r\n"));
    }

    void boxCommands()
    {
        Form3 &form = f->open();
        // A missing pick and a number already in the box give the same message. Of the three
        // clicks up to the size check only the second copies something, hence two messages.
        form.Command4->click(); // nothing picked yet
        QCOMPARE(f->platform.prompterFake.informed, QStringList{"这个字已经在生字框里了！"});
        f->clickNumber(6729);
        form.Command4->click();
        form.Command4->click();
        QCOMPARE(f->platform.prompterFake.informed.size(), 2);
        f->clickNumber(6727);
        form.Command4->click();
        QCOMPARE(BoxOf(form), (QStringList{"6729=的", "6727=我"}));

        form.Command5->click(); // no box item selected
        QCOMPARE(BoxOf(form).size(), 2);
        // Command5 acts on the box's own selection; the character picked on the board does not
        // count.
        f->click(TierBoard::BoxIndex, 0);
        form.Command5->click();
        QCOMPARE(BoxOf(form), QStringList{"6727=我"});
        form.Command6->click();
        QVERIFY(BoxOf(form).isEmpty());
    }

    void submitWithoutCurrentItemDoesNothing()
    {
        Form3 &form = f->open();
        form.Command3->click();
        f->clickNumber(6729);
        form.Command4->click();
        f->click(TierBoard::BoxIndex, 0);
        // The box item was the current one when the box was emptied. The submit that follows must
        // neither use the removed item nor fall back on 6729, which was picked before it.
        form.Command6->click(); // the current box item is gone
        form.Command3->click();
        QCOMPARE(MarkOf(form, 6729), MarkUnset);
    }

    void clearingAsksFirst_data()
    {
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("yes");
        QTest::newRow("删红, No") << true << false;
        QTest::newRow("删红, Yes") << true << true;
        QTest::newRow("删绿, No") << false << false;
        QTest::newRow("删绿, Yes") << false << true;
    }

    // Each row answers the question with yes or no for one colour and checks that the other colour
    // and blue stay. Number 0 is red too, which shows that clearing reaches the end of the last
    // tier.
    void clearingAsksFirst()
    {
        QFETCH(bool, red);
        QFETCH(bool, yes);
        // 6729 red, 6728 green, 0 red, every other number blue.
        f->app.write(RecordFile, QStringLiteral("32") + Digits(u'4').left(6727) + QStringLiteral("3"));
        Form3 &form = f->open();
        f->platform.prompterFake.answers.enqueue(yes);

        (red ? form.Command8 : form.Command9)->click();

        QCOMPARE(f->platform.prompterFake.asked,
                 QStringList{red ? "红色表示这些字你不会写！你确定要删除所有红色标记吗？"
                                 : "绿色表示这些字你会写！你确定要删除所有绿色标记吗？"});
        // A confirmed clear leaves the mark plain rather than unset.
        QCOMPARE(MarkOf(form, 6729), yes && red ? MarkPlain : MarkRed);
        QCOMPARE(MarkOf(form, 0), yes && red ? MarkPlain : MarkRed);
        QCOMPARE(MarkOf(form, 6728), yes && !red ? MarkPlain : MarkGreen);
        QCOMPARE(MarkOf(form, 6727), MarkBlue);
    }

    void blueIsClearedInTheTestTierOnly()
    {
        f->state.TestList = 3;
        f->app.write(RecordFile, Digits(u'4'));
        Form3 &form = f->open();
        // Command7 is disabled while Option3[0] is checked, and clicking a disabled button does
        // nothing, so the switch to Option3[1] comes first.
        form.Option3[1]->click();
        form.Command7->click();
        // 4999 and 4500 are the ends of tier 3; 4499 and 5000 are their neighbours in tiers 4 and
        // 2, which must stay blue.
        QCOMPARE(MarkOf(form, 4999), MarkPlain);
        QCOMPARE(MarkOf(form, 4500), MarkPlain);
        QCOMPARE(MarkOf(form, 4499), MarkBlue);
        QCOMPARE(MarkOf(form, 5000), MarkBlue);
    }

    // The pick runs however the options dialog ends. Closed by its close box, the dialog leaves
    // the count at 0, so nothing is marked and nothing reported.
    void closingTheOptionsPicksWithTheCountSoFar()
    {
        Form3 &form = f->open();
        form.Option3[1]->click();
        WhenOpen<Form5>([](Form5 &options) { options.close(); });
        form.Command2->click();
        QCOMPARE(f->state.TestNum, 0);
        QVERIFY(f->platform.prompterFake.informed.isEmpty());
        for (int row = 0; row < form.board().count(0); ++row)
            QVERIFY(form.board().itemAt(0, row)->mark != MarkBlue);

        // With 730 candidates each draw hits the middle of one slot, clear of rounding at the
        // edges: 0.5/730 picks row 0 and 9.5/730 picks row 9.
        for (int d = 1; d <= 10; ++d)
            f->platform.randomFake.draws.enqueue((d - 0.5) / 730);
        WhenOpen<Form5>([](Form5 &options) {
            options.Text1->setText(QStringLiteral("10"));
            options.Command1->click();
        });
        form.Command2->click();
        QCOMPARE(f->state.TestNum, 10);
        for (int row = 0; row < 11; ++row)
            QCOMPARE(form.board().itemAt(0, row)->mark, row < 10 ? MarkBlue : MarkUnset);
    }

    void pickWithFewCandidatesReportsThem()
    {
        // Rows 0 to 719 are green and, with the dialog's initial choice, are no candidates. That
        // leaves 730 - 720 = 10 for the 25 asked for: all ten turn blue and the message names the
        // real number.
        f->app.write(RecordFile, Digits(u'2').left(720));
        Form3 &form = f->open();
        form.Option3[1]->click();
        WhenOpen<Form5>([](Form5 &options) { options.Command1->click(); }); // 25
        form.Command2->click();
        QCOMPARE(f->platform.prompterFake.informed, QStringList{"只剩下10个字！"});
        for (int row = 720; row < 730; ++row)
            QCOMPARE(form.board().itemAt(0, row)->mark, MarkBlue);
    }

    void lookupMakesTheItemBold()
    {
        Form3 &form = f->open();
        // Two characters are entered but one number is reported, that of the first.
        form.Text1->setText(QStringLiteral("的一"));
        form.Command16->click();
        QCOMPARE(f->platform.prompterFake.informed, QStringList{"字号是6729"});
        QVERIFY(form.board().itemAt(0, 0)->bold);
        // A character that is not found adds no message, so the count stays at 1.
        form.Text1->setText(QStringLiteral("龍"));
        form.Command16->click();
        QCOMPARE(f->platform.prompterFake.informed.size(), 1);
    }

    void rangeSheetIsWrittenAndOpened()
    {
        Form3 &form = f->open();
        // The sheet prints pinyin, which a timer assembles only after the window has opened;
        // without this wait the lines could lack it.
        QTRY_VERIFY(!f->state.str1str.isEmpty());
        WhenOpen<Form6>([](Form6 &range) { range.Command1->click(); });
        form.Command18->click();

        QCOMPARE(f->platform.desktopFake.opened, QStringList{f->app.dir().filePath("print.htm")});
        const QString page = DecodeGbk(RawFile(f->app, "print.htm"));
        // In the sample words a circle takes the place of the character to be written: 大人 becomes
        // ○人 and 伟大 becomes 伟○.
        QVERIFY(page.startsWith("<html><head><meta charset=\"gbk\"></head><body><font size=5>6729&nbsp; de&nbsp; "
                                "<br>6728&nbsp; dà&nbsp; ○人&nbsp; 伟○<br>6727&nbsp; wǒ&nbsp; ○们<br>"));
        QVERIFY(page.endsWith("6710&nbsp; &nbsp; <br></font></body></html>\r\n"));
        // The dialog's initial 20 from 6729 ends at 6729 - 20 + 1 = 6710, one line break per
        // number.
        QCOMPARE(page.count("<br>"), 20);
        QCOMPARE(f->state.PrintHao1, 6729);
        QCOMPARE(f->state.PrintHao2, 6710);

        // Closed by its close box, the range window keeps the range chosen before.
        WhenOpen<Form6>([](Form6 &range) {
            range.Text1->setText(QStringLiteral("1"));
            range.close();
        });
        form.Command18->click();
        QCOMPARE(DecodeGbk(RawFile(f->app, "print.htm")).count("<br>"), 20);
    }

    void testSheetListsTheTestTiersBlueItems()
    {
        f->state.TestList = 0;
        // Digit i belongs to number 6729 - i, so the blue ones are 6728, 6726 and, at index 734,
        // 5995. The last lies in tier 1, outside test tier 0, and must not be printed.
        f->app.write(RecordFile, QStringLiteral("0404") + QString(730, u'0') + QStringLiteral("4"));
        Form3 &form = f->open();
        form.Option3[1]->click();
        form.Command17->click();
        const QString page = DecodeGbk(RawFile(f->app, "print.htm"));
        QCOMPARE(page.count("<br>"), 2);
        QVERIFY(page.contains("<font size=5>6728&nbsp; "));
        QVERIFY(page.contains("<br>6726&nbsp; "));
        QCOMPARE(f->platform.desktopFake.opened.size(), 1);
    }

    void failedBoxWriteStillSavesTheRecord()
    {
        // A directory with the box file's name makes the write fail, whatever the user's file
        // permissions. The failure must not keep the green mark of 6729 from being saved.
        QVERIFY(QDir(f->app.dir().path()).mkdir(BoxFile)); // the box file cannot be replaced
        Form3 &form = f->open();
        f->clickNumber(6729);
        form.Command3->click();
        form.Command4->click();
        form.close();
        QVERIFY(f->app.read(RecordFile).startsWith("2000"));
    }

    void killedWhileSavingLeavesThePreviousRecord()
    {
        // The old record is all plain, so any digit of the new one, which starts with 2 for 6729,
        // would show in the comparison.
        const QString previous = Digits(u'1');
        f->app.write(RecordFile, previous + QStringLiteral("\r\n"));
        Form3 &form = f->open();
        f->clickNumber(6729);
        form.Command3->click();

        // The child process is killed (SIGXFSZ) when its record write passes 2000 bytes.
        const pid_t child = fork();
        if (child == 0) {
            // A full record takes 6732 bytes, so the limit strikes in the middle of the write. It
            // is set in the child only, since the parent still has to write files.
            const rlimit limit{2000, 2000};
            setrlimit(RLIMIT_FSIZE, &limit);
            form.close();
            // Reached only if the save was not interrupted; the signal check below then fails.
            // `_exit` skips destructors and exit handlers, which belong to the parent.
            _exit(0);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGXFSZ);

        QCOMPARE(RawFile(f->app, RecordFile), previous.toLatin1() + "\r\n");
        // Destroying the window without closing it does not save the parent's own green mark, so
        // the new window shows what the interrupted save left on disk.
        f->form.reset();
        Form3 &again = f->open();
        QCOMPARE(MarkOf(again, 6729), MarkPlain);
    }

private:
    std::unique_ptr<Form3Fixture> f;
};

QTEST_MAIN(TestForm3Persistence)
#include "tst_form3persistence.moc"
