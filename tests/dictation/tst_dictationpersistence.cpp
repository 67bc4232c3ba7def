/*
 * Drives the dictation window through its buttons, lists and dialogs and checks what ends up on
 * disk: the record of marks, the new-character box and the printed sheets. A fresh fixture per
 * test brings the folder, the window and the fakes for questions, messages, random draws and the
 * desktop. A test writes its files and scripts the fakes, calls open(), acts, and compares. To see
 * what survives, it closes the window, destroys it with form.reset() and opens another, which
 * takes marks and box from the files again. Handlers for dialogs are set up ahead of the click
 * that opens them.
 */
#include "dictationwindowfixture.h"

#include "gbk.h"
#include "printrangedialog.h"
#include "scriptedschedule.h"
#include "sheetreader.h"
#include "testoptionsdialog.h"
#include "worksheetcontrols.h"
#include "worksheetdialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString RecordFile = QStringLiteral("记录.txt");
const QString BoxFile = QStringLiteral("生字.txt");

// A whole record with the same digit for all characters. Positions count down from number 6729:
// index 0 is 6729, index 1 is 6728, and the last index is number 0. The digits are 0 unset, 1
// plain, 2 green, 3 red and 4 blue. Callers shorten the string with left() to mark only the first
// part.
QString digits(QChar digit)
{
    return QString(CharacterInventory::CharacterCount, digit);
}

// Takes the box from the board in memory, in the number=entry form that the box file uses too, so
// one expected list serves before closing and after loading again.
QStringList boxOf(const DictationWindow &form)
{
    QStringList items;
    for (const BoardItem &item : form.board().items(TierBoard::BoxIndex))
        items.append(item.number + u'=' + item.entry);
    return items;
}

// Returns the bytes undecoded, so that encoding and line ends are compared as well. A file that
// cannot be opened gives a marker text, which keeps it apart from an empty file.
QByteArray rawFile(const TempAppDir &app, const QString &name)
{
    QFile file(app.dir().filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The worksheet dialog that follows a print command: the web page print.htm.
void chooseWebPage()
{
    // Call this before clicking the print button: the handler has to be waiting when the dialog
    // appears, and the tests check the results as soon as the click returns.
    whenOpen<WorksheetDialog>([](WorksheetDialog &sheet) {
        const WorksheetControls controls(sheet);
        controls.webPageKindButton()->click();
        controls.openButton()->click();
    });
}
} // namespace

// The dictation window's record, new-character box, test pick, worksheets and
// lookup, and what survives closing and loading the window again.
class TestDictationPersistence : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each row of a data table, so marks, files
    // and scripted answers start anew.
    void init() { f = std::make_unique<DictationWindowFixture>(); }
    // Runs after a failed check too, so a window left open by an early return is gone before the
    // next test.
    void cleanup() { f.reset(); }

    // Follows three kinds of marks through a restart: answers given now, a blue pick in the
    // current test tier and a blue one outside it. Tier 3 runs from 4999 down to 4500, so 4999
    // comes back plain while 3999 stays blue.
    void restartKeepsMarksAndBox()
    {
        f->state.test.tier = 3;
        // Picks of the test tier are not kept, those of an earlier test tier are.
        f->app.write(RecordFile, DictationWindowFixture::recordMarking({{4999, MarkBlue}, {3999, MarkBlue}}));
        DictationWindow &form = f->open();
        f->clickNumber(6729); // 的
        f->button(QStringLiteral("submitButton"))->click();
        QCOMPARE(f->tileTexts(), QStringList{"的"}); // revealed as by a double click
        f->clickNumber(6728); // 大
        f->part<QRadioButton>(QStringLiteral("markOptions(1)"))->click();
        f->button(QStringLiteral("submitButton"))->click();
        f->button(QStringLiteral("moveToBoxButton"))->click();
        form.appendTextbookEntries(QStringLiteral("春 天"), QStringLiteral("花朵  小鸟"));
        // 大 came from the board and keeps its number 6728. Typed entries are numbered by their
        // place in the box, so 春, the second item, gets 2.
        const QStringList box = {"6728=大", "2=春", "3=天", "4=花朵", "5=小鸟"};
        QCOMPARE(boxOf(form), box);

        form.close();

        const QString saved = f->app.read(RecordFile);
        // One digit per character plus the two characters of the line end.
        QCOMPARE(saved.size(), CharacterInventory::CharacterCount + 2);
        // 6729 was submitted with the options untouched, which gives green (2); 6728 was set to
        // wrong by hand (3); the next three were not answered (0).
        QVERIFY(saved.startsWith("23000"));
        QVERIFY(saved.endsWith("\r\n"));
        QCOMPARE(f->app.read(BoxFile), "6728=大|2=春|3=天|4=花朵|5=小鸟|\r\n");

        // The old window goes first, so nothing it held in memory can reach the new one.
        f->form.reset();
        DictationWindow &again = f->open();
        QCOMPARE(f->markOf(6729), MarkGreen);
        QCOMPARE(f->markOf(6728), MarkRed);
        QCOMPARE(f->markOf(4999), MarkPlain);
        QCOMPARE(f->markOf(3999), MarkBlue);
        QCOMPARE(f->markOf(6727), MarkUnset);
        QCOMPARE(boxOf(again), box);
    }

    // An emptied box still has to overwrite its file. If saving were skipped for an empty box, 春
    // would be back at the next start.
    void emptyBoxSavesALineBreak()
    {
        f->app.write(BoxFile, QStringLiteral("1=春|\r\n"));
        DictationWindow &form = f->open();
        QCOMPARE(boxOf(form), QStringList{"1=春"});
        f->button(QStringLiteral("clearBoxButton"))->click();
        form.close();
        QCOMPARE(rawFile(f->app, BoxFile), QByteArray("\r\n"));
    }

    void boxCommands()
    {
        DictationWindow &form = f->open();
        // With nothing picked, the message is the same as for a character that is already in the
        // box.
        f->button(QStringLiteral("moveToBoxButton"))->click(); // nothing picked yet
        QCOMPARE(f->platform.prompterFake.informed, QStringList{"这个字已经在生字框里了！"});
        f->clickNumber(6729);
        f->button(QStringLiteral("moveToBoxButton"))->click();
        f->button(QStringLiteral("moveToBoxButton"))->click();
        // The second press for 的 adds no item and brings message two; message one came from the
        // press with nothing picked.
        QCOMPARE(f->platform.prompterFake.informed.size(), 2);
        f->clickNumber(6727);
        f->button(QStringLiteral("moveToBoxButton"))->click();
        QCOMPARE(boxOf(form), (QStringList{"6729=的", "6727=我"}));

        f->button(QStringLiteral("removeFromBoxButton"))->click(); // no box item selected
        QCOMPARE(boxOf(form).size(), 2);
        f->click(TierBoard::BoxIndex, 0);
        f->button(QStringLiteral("removeFromBoxButton"))->click();
        QCOMPARE(boxOf(form), QStringList{"6727=我"});
        f->button(QStringLiteral("removeFromBoxButton"))->click(); // the neighbour was never picked
        QCOMPARE(boxOf(form), QStringList{"6727=我"});
        // A Qt view may move its current item to a neighbour when a row is removed. If that
        // counted as a choice, the second press would have deleted 我.
        QVERIFY(!f->list(TierBoard::BoxIndex)->selectionModel()->hasSelection());
        f->button(QStringLiteral("clearBoxButton"))->click();
        QVERIFY(boxOf(form).isEmpty());
    }

    void submitWithoutCurrentItemDoesNothing()
    {
        f->open();
        f->button(QStringLiteral("submitButton"))->click();
        f->clickNumber(6729);
        f->button(QStringLiteral("moveToBoxButton"))->click();
        // Choosing the box item makes it the current one, so clearing the box leaves no current
        // item although 6729 is still on the board. The submit must not fall back to it.
        f->click(TierBoard::BoxIndex, 0);
        f->button(QStringLiteral("clearBoxButton"))->click(); // the current box item is gone
        f->button(QStringLiteral("submitButton"))->click();
        QCOMPARE(f->markOf(6729), MarkUnset);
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

    // The record is 2 + 6727 + 1 = 6730 digits long, so its last 3 belongs to number 0. Red at
    // both ends shows that clearing reaches past the first tier.
    void clearingAsksFirst()
    {
        QFETCH(bool, red);
        QFETCH(bool, yes);
        // 6729 red, 6728 green, 0 red, every other number blue.
        f->app.write(RecordFile, QStringLiteral("32") + digits(u'4').left(6727) + QStringLiteral("3"));
        f->open();
        // Queued before the click, because the question is asked while the click is being handled.
        f->platform.prompterFake.answers.enqueue(yes);

        f->button(red ? QStringLiteral("clearRedButton") : QStringLiteral("clearGreenButton"))->click();

        QCOMPARE(f->platform.prompterFake.asked,
                 QStringList{red ? "红色表示这些字你不会写！你确定要删除所有红色标记吗？"
                                 : "绿色表示这些字你会写！你确定要删除所有绿色标记吗？"});
        // A cleared mark becomes plain, not unset. After a No, or for the colour that was not
        // chosen, it stays.
        QCOMPARE(f->markOf(6729), yes && red ? MarkPlain : MarkRed);
        QCOMPARE(f->markOf(0), yes && red ? MarkPlain : MarkRed);
        QCOMPARE(f->markOf(6728), yes && !red ? MarkPlain : MarkGreen);
        QCOMPARE(f->markOf(6727), MarkBlue);
    }

    // The whole record is blue. 4999 and 4500 are the first and last numbers of tier 3, 5000 and
    // 4499 the nearest ones outside, so a bound that is off by one shows up.
    void blueIsClearedInTheTestTierOnly()
    {
        f->state.test.tier = 3;
        f->app.write(RecordFile, digits(u'4'));
        f->open();
        f->part<QRadioButton>(QStringLiteral("modeOptions(1)"))->click();
        f->button(QStringLiteral("clearBlueButton"))->click();
        QCOMPARE(f->markOf(4999), MarkPlain);
        QCOMPARE(f->markOf(4500), MarkPlain);
        QCOMPARE(f->markOf(4499), MarkBlue);
        QCOMPARE(f->markOf(5000), MarkBlue);
    }

    // Closing the options does not cancel the pick: it goes on with the count held so far. Here
    // that is 0, which marks nothing and gives no message.
    void closingTheOptionsPicksWithTheCountSoFar()
    {
        DictationWindow &form = f->open();
        f->part<QRadioButton>(QStringLiteral("modeOptions(1)"))->click();
        whenOpen<TestOptionsDialog>([](TestOptionsDialog &options) { options.close(); });
        f->button(QStringLiteral("startTestButton"))->click();
        QCOMPARE(f->state.test.count, 0);
        QVERIFY(f->platform.prompterFake.informed.isEmpty());
        for (int row = 0; row < form.board().count(0); ++row)
            QVERIFY(form.board().itemAt(0, row)->mark != MarkBlue);

        // Tier 0 has 730 characters. (d - 0.5) / 730 is the middle of the d-th of 730 equal parts,
        // so d = 1 picks row 0 and d = 10 picks row 9, with no rounding into a neighbour. Row 10
        // is the first one left unset.
        for (int d = 1; d <= 10; ++d)
            f->platform.randomFake.draws.enqueue((d - 0.5) / 730);
        whenOpen<TestOptionsDialog>([](TestOptionsDialog &options) {
            childNamed<QLineEdit>(options, QStringLiteral("countEdit"))->setText(QStringLiteral("10"));
            childNamed<QPushButton>(options, QStringLiteral("okButton"))->click();
        });
        f->button(QStringLiteral("startTestButton"))->click();
        QCOMPARE(f->state.test.count, 10);
        for (int row = 0; row < 11; ++row)
            QCOMPARE(form.board().itemAt(0, row)->mark, row < 10 ? MarkBlue : MarkUnset);
    }

    void pickWithFewCandidatesReportsThem()
    {
        // 720 green marks leave 730 - 720 = 10 characters of tier 0, fewer than the 25 the dialog
        // offers. All ten, rows 720 to 729, turn blue, and the message tells how many were left.
        f->app.write(RecordFile, digits(u'2').left(720));
        DictationWindow &form = f->open();
        f->part<QRadioButton>(QStringLiteral("modeOptions(1)"))->click();
        whenOpen<TestOptionsDialog>([](TestOptionsDialog &options) {
            childNamed<QPushButton>(options, QStringLiteral("okButton"))->click(); // 25
        });
        f->button(QStringLiteral("startTestButton"))->click();
        QCOMPARE(f->platform.prompterFake.informed, QStringList{"只剩下10个字！"});
        for (int row = 720; row < 730; ++row)
            QCOMPARE(form.board().itemAt(0, row)->mark, MarkBlue);
    }

    void lookupMakesTheItemBold()
    {
        DictationWindow &form = f->open();
        // Only the first character counts: 的 is number 6729, which sits in row 0 of tier 0.
        f->part<QLineEdit>(QStringLiteral("lookupEdit"))->setText(QStringLiteral("的一"));
        f->button(QStringLiteral("lookupButton"))->click();
        QCOMPARE(f->platform.prompterFake.informed, QStringList{"字号是6729"});
        QVERIFY(form.board().itemAt(0, 0)->bold);
        // A character without a number brings no message, so the count stays at 1.
        f->part<QLineEdit>(QStringLiteral("lookupEdit"))->setText(QStringLiteral("龍"));
        f->button(QStringLiteral("lookupButton"))->click();
        QCOMPARE(f->platform.prompterFake.informed.size(), 1);
    }

    // Pinyin in 查字 lists its characters in the lookup pad's row; choosing one
    // looks it up as if it had been typed.
    void pinyinLookupChoosesThroughTheCandidateRow()
    {
        DictationWindow &form = f->open();
        f->part<QLineEdit>(QStringLiteral("lookupEdit"))->setText(QStringLiteral("de"));
        f->button(QStringLiteral("lookupButton"))->click();
        QVERIFY(f->part<QWidget>(QStringLiteral("lookupPad"))->isVisible());
        QPushButton *first = f->button(QStringLiteral("candidateButton0"));
        // The row may fill after the click has returned, so this check keeps events running until
        // the text arrives or its time is up.
        QTRY_COMPARE(first->text(), QStringLiteral("的"));
        QCOMPARE(first->accessibleDescription(), QStringLiteral("第 1 个候选字：按下查这个字，如同在查字框里打它"));
        first->click();
        QCOMPARE(f->part<QLineEdit>(QStringLiteral("lookupEdit"))->text(), QStringLiteral("的"));
        QCOMPARE(f->platform.prompterFake.informed, QStringList{"字号是6729"});
        QVERIFY(form.board().itemAt(0, 0)->bold);
    }

    void failedSheetWriteIsReported()
    {
        // A folder of that name stands in the way of the file, so the write fails without any
        // change of permissions.
        QVERIFY(QDir(f->app.dir().path()).mkdir("print.htm"));
        f->open();
        whenOpen<PrintRangeDialog>(
            [](PrintRangeDialog &range) { childNamed<QPushButton>(range, QStringLiteral("okButton"))->click(); });
        // One click leads through both dialogs, the range first and then the kind of sheet, so
        // both handlers must be in place by now.
        chooseWebPage();
        f->button(QStringLiteral("printRangeButton"))->click();
        QCOMPARE(f->platform.prompterFake.informed, QStringList{"无法保存“print.htm”，打印页没有打开！"});
        QVERIFY(f->platform.desktopFake.opened.isEmpty());
    }

    void rangeSheetIsWrittenAndOpened()
    {
        f->open();
        whenOpen<PrintRangeDialog>(
            [](PrintRangeDialog &range) { childNamed<QPushButton>(range, QStringLiteral("okButton"))->click(); });
        chooseWebPage();
        f->button(QStringLiteral("printRangeButton"))->click();

        QCOMPARE(f->platform.desktopFake.opened, QStringList{f->app.dir().filePath("print.htm")});
        const QString page = decodeGbk(rawFile(f->app, "print.htm"));
        // A line holds the number, the pinyin and example words with the character itself turned
        // into a circle: 大人 becomes ○人. 的 has no words here, so its line ends after the pinyin.
        QVERIFY(page.startsWith("<html><head><meta charset=\"gbk\"></head><body><font size=5>6729&nbsp; de&nbsp; "
                                "<br>6728&nbsp; dà&nbsp; ○人&nbsp; 伟○<br>6727&nbsp; wǒ&nbsp; ○们<br>"));
        QVERIFY(page.endsWith("6710&nbsp; &nbsp; <br></font></body></html>\r\n"));
        // 6729 down to 6710, both included, are 20 characters with one line break each.
        QCOMPARE(page.count("<br>"), 20);
        QCOMPARE(f->state.printRange, (PrintSheet::Range{6729, 6710}));

        // Closed by its close box, the range window keeps the range chosen before.
        whenOpen<PrintRangeDialog>([](PrintRangeDialog &range) {
            childNamed<QLineEdit>(range, QStringLiteral("countEdit"))->setText(QStringLiteral("1"));
            range.close();
        });
        // Closing the range window does not stop the printing. The sheet dialog still follows and
        // needs a handler of its own.
        chooseWebPage();
        f->button(QStringLiteral("printRangeButton"))->click();
        QCOMPARE(decodeGbk(rawFile(f->app, "print.htm")).count("<br>"), 20);
    }

    void testSheetListsTheTestTiersBlueItems()
    {
        f->state.test.tier = 0;
        // Indexes 1 and 3 are numbers 6728 and 6726. The last 4 is at index 734, past the 730
        // places of tier 0: it is number 5995 and must stay off this sheet.
        f->app.write(RecordFile, QStringLiteral("0404") + QString(730, u'0') + QStringLiteral("4"));
        f->open();
        f->part<QRadioButton>(QStringLiteral("modeOptions(1)"))->click();
        chooseWebPage();
        f->button(QStringLiteral("printTestButton"))->click();
        const QString page = decodeGbk(rawFile(f->app, "print.htm"));
        QCOMPARE(page.count("<br>"), 2);
        QVERIFY(page.contains("<font size=5>6728&nbsp; "));
        QVERIFY(page.contains("<br>6726&nbsp; "));
        QCOMPARE(f->platform.desktopFake.opened.size(), 1);
    }

    // Every source of the window makes a PDF sheet, kept in the learner's folder under
    // the kind's name and opened in the desktop's viewer: the print range and the
    // test picks (which also offer print.htm), the new-character box and today's
    // review (through "打印练习纸…").
    void pdfSheetOfEachSourceIsWrittenAndOpened_data()
    {
        QTest::addColumn<QString>("command"); // a button, or an entry of the button's menu
        QTest::addColumn<bool>("webPageOffered");
        // All pinyin come before the characters, because the sheet asks first and gives the
        // answers further on.
        QTest::addColumn<QStringList>("pieces"); // in order in the sheet's text
        QTest::newRow("print range") << "printRangeButton" << true
                                     << QStringList{"第6729号到第6710号字", "de", "dà", "wǒ", "的", "大", "我"};
        QTest::newRow("test picks") << "printTestButton" << true << QStringList{"测试的字", "dà", "mā", "大", "妈"};
        QTest::newRow("box") << "生字框" << false << QStringList{"生字框", "xué", "xí", "学", "习", "学习"};
        QTest::newRow("today's review") << "今日复习" << false << QStringList{"今日复习", "wǒ", "dà", "我", "大"};
    }

    void pdfSheetOfEachSourceIsWrittenAndOpened()
    {
        QFETCH(QString, command);
        QFETCH(bool, webPageOffered);
        QFETCH(QStringList, pieces);
        ScriptedSchedule schedule;
        f->state.reviewSchedule = &schedule;
        f->state.test.tier = 0;
        f->app.write(RecordFile, QStringLiteral("0404") + QString(730, u'0') + QStringLiteral("4"));
        f->app.write(BoxFile, QStringLiteral("6725=学|6724=习|1=学习|\r\n"));
        f->open();
        f->part<QRadioButton>(QStringLiteral("modeOptions(1)"))->click();

        if (command == "printRangeButton")
            whenOpen<PrintRangeDialog>(
                [](PrintRangeDialog &range) { childNamed<QPushButton>(range, QStringLiteral("okButton"))->click(); });
        bool offered = false;
        whenOpen<WorksheetDialog>([&offered](WorksheetDialog &sheet) {
            const WorksheetControls controls(sheet);
            // The button is missing for sources without a web page, and the null pointer then
            // becomes false.
            offered = controls.webPageKindButton();
            controls.openButton()->click();
            // Unlike the web page, the PDF takes a second step: the dialog is closed by its own
            // button once the sheet has been opened.
            controls.closeButton()->click();
        });
        // The column holds button names and menu texts alike. A child button of that name is
        // pressed; without one, the menu entry with that text is triggered.
        if (QPushButton *button = childNamedIfAny<QPushButton>(*f->form, command)) {
            button->click();
        } else {
            for (QAction *source : f->part<QMenu>(QStringLiteral("printSheetMenu"))->actions()) {
                if (source->text() == command)
                    source->trigger();
            }
        }

        const QString pdf = f->app.dir().learnerFilePath(QStringLiteral("看拼音写汉字.pdf"));
        QCOMPARE(f->platform.desktopFake.opened, QStringList{pdf});
        QCOMPARE(offered, webPageOffered);
        QVERIFY(inOrder(SheetReader(pdf).text(), pieces));
        QVERIFY(!QFile::exists(f->app.dir().filePath(PrintSheet::FileName)));
    }

    // A record that cannot be written is reported by name on closing; keeping the
    // window open keeps the marks, and a later close saves them once the way is clear.
    void failedRecordWriteAsksToKeepTheWindowOpen_data()
    {
        QTest::addColumn<bool>("keepOpen");
        QTest::newRow("keep the window open") << true;
        QTest::newRow("close anyway") << false;
    }
    void failedRecordWriteAsksToKeepTheWindowOpen()
    {
        QFETCH(bool, keepOpen);
        QVERIFY(QDir(f->app.dir().path()).mkdir(RecordFile)); // the record cannot be replaced
        DictationWindow &form = f->open();
        f->clickNumber(6729);
        f->button(QStringLiteral("submitButton"))->click();
        // The submit tries to write the record as well and fails on the folder, but asks nothing:
        // the question on closing is the only one in the list below.
        const Mark marked = f->markOf(6729);
        QVERIFY(marked != MarkPlain);

        f->platform.prompterFake.answers.enqueue(keepOpen);
        form.close();
        QCOMPARE(f->platform.prompterFake.asked,
                 QStringList{"无法保存“记录.txt”，这次听写的改动还没有存下来。要留在本窗口，稍后再试一次吗？"});
        QCOMPARE(form.isVisible(), keepOpen);
        if (!keepOpen)
            return;
        QCOMPARE(f->markOf(6729), marked);

        // With the folder gone the same window can save, so close() succeeds and no second
        // question is added.
        QVERIFY(QDir(f->app.dir().path()).rmdir(RecordFile));
        QVERIFY(form.close());
        QCOMPARE(f->platform.prompterFake.asked.size(), 1);
        f->form.reset();
        DictationWindow &again = f->open();
        QCOMPARE(f->markOf(6729), marked);
    }

    void failedBoxWriteStillSavesTheRecord()
    {
        QVERIFY(QDir(f->app.dir().path()).mkdir(BoxFile)); // the box file cannot be replaced
        DictationWindow &form = f->open();
        f->clickNumber(6729);
        f->button(QStringLiteral("submitButton"))->click();
        f->button(QStringLiteral("moveToBoxButton"))->click();
        f->platform.prompterFake.answers.enqueue(false);
        form.close();
        QCOMPARE(f->platform.prompterFake.asked,
                 QStringList{"无法保存“生字.txt”，这次听写的改动还没有存下来。要留在本窗口，稍后再试一次吗？"});
        QVERIFY(!form.isVisible());
        // Trouble with the box must not hold back the marks: 6729 is green (2) and the next three
        // numbers are unset.
        QVERIFY(f->app.read(RecordFile).startsWith("2000"));
    }

    void killedWhileSavingLeavesThePreviousRecord()
    {
        const QString previous = digits(u'1');
        f->app.write(RecordFile, previous + QStringLiteral("\r\n"));
        DictationWindow &form = f->open();
        f->clickNumber(6729);
        f->button(QStringLiteral("submitButton"))->click();
        // The answer is on disk at once; clearing the green marks waits for the close.
        const QByteArray answered = rawFile(f->app, RecordFile);
        QCOMPARE(answered, "2" + previous.mid(1).toLatin1() + "\r\n");
        // No answer is queued for this question; the fake then agrees, as the plain mark on the
        // next line shows.
        f->button(QStringLiteral("clearGreenButton"))->click();
        QCOMPARE(f->markOf(6729), MarkPlain);

        // The child process is killed (SIGXFSZ) when its record write passes 2000 bytes.
        const pid_t child = fork();
        if (child == 0) {
            // Soft and hard limit are both 2000 bytes, while 6730 digits and a line end need 6732,
            // so the write is cut off part way. Set after fork(), the limit binds the child alone.
            const rlimit limit{2000, 2000};
            setrlimit(RLIMIT_FSIZE, &limit);
            form.close();
            // Reached only if the save stayed under the limit, and then the signal checks below
            // fail. _exit() ends the child without going back into the test run or its exit
            // handlers.
            _exit(0);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGXFSZ);

        // Writing straight into the record would have left a cut-off file. The unchanged bytes
        // show that the old record stays until the new one is complete.
        QCOMPARE(rawFile(f->app, RecordFile), answered);
        // The parent did not close its window, so the cleared mark was not saved and the answer
        // comes back green.
        f->form.reset();
        f->open();
        QCOMPARE(f->markOf(6729), MarkGreen);
    }

private:
    std::unique_ptr<DictationWindowFixture> f;
};

// Widgets need a QApplication, which this macro creates when the widgets module is in use.
QTEST_MAIN(TestDictationPersistence)
#include "tst_dictationpersistence.moc"
