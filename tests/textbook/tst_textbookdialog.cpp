/*
 * Drives the textbook dialog through its controls and checks what reaches the views, the local
 * file, the prompter and the server. Each test builds a Fixture of its own, so no state passes
 * from one to the next. The server holds its list page back until serveListPage() is called, so a
 * test that needs shared rows calls it first. Requests are looked at from two ends:
 * webRecorded.sent shows what the dialog has asked for and can be compared at once, while
 * server.targets shows what has arrived and has to be waited for.
 */
#include "fakeplatform.h"
#include "localstore.h"
#include "pinyindictionary.h"
#include "reportview.h"
#include "scriptedlistserver.h"
#include "strokedatafile.h"
#include "tempappdir.h"
#include "textbookchoices.h"
#include "textbookcontrols.h"
#include "textbookdialog.h"
#include "worksheetcontrols.h"
#include "worksheetdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

// Lets the type be a column of test data for the password test, where an absent value and an empty
// string are different answers.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
// Upper limit in milliseconds; a wait ends as soon as its condition holds.
constexpr int NetworkTimeout = 10000;
// The request the dialog makes by itself. Comparing the sent requests with this one entry proves
// that nothing else went out.
const QString ListTarget = QStringLiteral("/qjdictall1.asp");

// A dialog with two local sets and a scripted list server of its own, which holds
// the list page until the test serves it.
struct Fixture
{
    // Reads server.settings() in the initializer list, so server has to be declared before
    // platform: members are built in the order of their declaration. Without a server the default
    // Settings are used and the dialog makes no request.
    explicit Fixture(bool withServer = true)
        : platform(withServer ? server.settings() : Settings{})
    {
        // Has to be set before the dialog is made, since the dialog asks for the list without
        // being shown.
        server.holdList = true;
        // Two sets, the second with an empty characters field, then a blank line. That makes three
        // line breaks, which a later test counts to see that the file was left alone.
        app.write(LocalStore::FileName,
                  QStringLiteral("人教版|小学1年级上|我的课|天、地|天地\r\n"
                                 "北京版|小学3年级下|第二课||春天\r\n\r\n"));
        dialog = std::make_unique<TextbookDialog>(platform, app.dir(), pinyin, wordsText, strokes);
    }
    TextbookControls ui() const { return TextbookControls(*dialog); }
    // Sends the held page and waits until its sets are listed.
    bool serveListPage()
    {
        // Tries sendHeldList() again until it succeeds, as the request may not have arrived yet,
        // and then waits for the dialog to read the page. Both waits run the event loop, which the
        // server and the dialog share. With Fixture{false} there is no request to answer and this
        // returns false.
        return QTest::qWaitFor([this] { return server.sendHeldList(); }, NetworkTimeout)
            && QTest::qWaitFor([this] { return ui().allSharedView()->topLevelItemCount() > 0; }, NetworkTimeout);
    }
    void choose(QComboBox *combo, const QString &text)
    {
        // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the
        // user, so the signal is emitted by hand. A text that is not in the list gives index -1
        // and clears the choice.
        combo->setCurrentIndex(combo->findText(text));
        emit combo->activated(combo->currentIndex());
    }
    void click(ReportView *view, int row)
    {
        // The row is made current before the signal, as a real click would do, and the arrow keys
        // go on from there. No mouse event is involved, so this works on a dialog that was never
        // shown.
        view->setCurrentItem(view->topLevelItem(row));
        emit view->itemClicked(view->topLevelItem(row), 0);
    }
    // Texts of one column from top to bottom, which checks the contents and the order of a view in
    // one comparison.
    QStringList column(ReportView *view, int column) const
    {
        QStringList texts;
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            texts.append(view->topLevelItem(i)->text(column));
        return texts;
    }

    // The order of the members matters: server comes before platform, and dialog comes last so
    // that it is destroyed first, while all that was passed to its constructor still exists.
    ScriptedListServer server;
    TempAppDir app;
    FakePlatform platform;
    const PinyinDictionary pinyin = PinyinDictionary::builtIn();
    // No 2.txt: a sheet's hints come from the lesson's own words.
    const QString wordsText;
    const StrokeDataFile strokes{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
    std::unique_ptr<TextbookDialog> dialog;
};
} // namespace

class TestTextbookDialog : public QObject
{
    Q_OBJECT
private slots:
    void opensWithChoicesLocalSetsAndTheListRequested()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        QCOMPARE(d.windowTitle(), QStringLiteral("输入课本上听写的汉字"));
        // 17 editions and 24 grades are the sizes of the lists in TextbookChoices. The prompts
        // shown below are texts of the boxes and not entries, so they do not add to the counts.
        QCOMPARE(c.editionCombo()->count(), 17);
        QCOMPARE(c.gradeCombo()->count(), 24);
        QCOMPARE(c.editionCombo()->currentText(), TextbookChoices::EditionPrompt);
        QCOMPARE(c.gradeCombo()->currentText(), TextbookChoices::GradePrompt);
        QCOMPARE(f.column(c.localView(), 2), QStringList({QStringLiteral("我的课"), QStringLiteral("第二课")}));
        QCOMPARE(c.localView()->headerItem()->text(5), QStringLiteral("ID"));
        QVERIFY(!c.localView()->topLevelItem(0)->icon(0).isNull());
        // The request goes out although the dialog is not shown and nothing was clicked.
        QTRY_COMPARE_WITH_TIMEOUT(f.server.targets, QStringList{ListTarget}, NetworkTimeout);
        QCOMPARE(c.sharedViews()->currentWidget(), c.allSharedView());
        // Filling the views at the start does not count as an edit.
        QVERIFY(!d.contentEdited());
    }

    void listPageIsReadOnceAndEndsTheProgress()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        d.show();
        // An unused QProgressBar stands one below its minimum of 0.
        QCOMPARE(c.sharedProgress()->value(), -1);
        // Half the page: half of the first half of the bar.
        QTRY_COMPARE_WITH_TIMEOUT(f.server.count(ListTarget), 1, NetworkTimeout);
        // Receiving the page takes the bar from 0 to 50, so half the page lands near 25. The test
        // accepts 1 to 49, since the exact value depends on how the bytes arrive.
        QVERIFY(f.server.sendFirstHalfUntil([&c] { return c.sharedProgress()->value() > 0; }));
        QCOMPARE(c.sharedProgress()->maximum(), 100);
        QVERIFY(c.sharedProgress()->value() < 50);
        QVERIFY(c.sharedProgress()->isVisible());
        // A page that is still arriving adds no rows, not even for the runs already received
        // whole.
        QCOMPARE(c.allSharedView()->topLevelItemCount(), 0);

        QVERIFY(f.serveListPage());
        QCOMPARE(f.column(c.allSharedView(), 5), QStringList({"31", "7", "12"}));
        QVERIFY(!c.sharedProgress()->isVisible());
        // Reading the page and filling the view did not fetch it again.
        QCOMPARE(f.server.count(ListTarget), 1);
    }

    void withoutServerNothingIsRequestedAndLocalWorkGoesOn()
    {
        Fixture f{false};
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        // isHidden() and not !isVisible(): the dialog is not shown, so isVisible() would be false
        // for a bar that was merely waiting.
        QVERIFY(c.sharedProgress()->isHidden());
        f.choose(c.editionCombo(), QStringLiteral("人教版"));
        f.choose(c.gradeCombo(), QStringLiteral("小学1年级上"));
        c.lessonEdit()->setText(QStringLiteral("新课"));
        c.charactersEdit()->setPlainText(QStringLiteral("山"));
        c.saveButton()->click();
        // The two sets of the fixture and the new one.
        QCOMPARE(c.localView()->topLevelItemCount(), 3);
        // The set is new, so a dialog with a server would upload it. Without one the upload is
        // left out and the user is told nothing.
        QVERIFY(f.platform.prompterFake.informed.isEmpty());
        QVERIFY(f.platform.webRecorded.sent.isEmpty());
    }

    void filtersNarrowTheSharedSets()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        QVERIFY(f.serveListPage());
        f.choose(c.gradeCombo(), QStringLiteral("小学1年级上"));
        // A grade can be chosen while the edition is still at its prompt, and the grade view comes
        // to the front all the same.
        QCOMPARE(c.sharedViews()->currentWidget(), c.gradeSharedView());
        f.choose(c.editionCombo(), QStringLiteral("人教版"));
        QCOMPARE(c.sharedViews()->currentWidget(), c.editionSharedView());
        // Two of the three sets on the page are of this edition; they keep the order of the page.
        QCOMPARE(f.column(c.editionSharedView(), 2), QStringList({QStringLiteral("秋天"), QStringLiteral("小小的船")}));
        // Rows of a filtered view carry no id, so a delete on the server has to start from the
        // complete list.
        QCOMPARE(f.column(c.editionSharedView(), 5), QStringList({QString(), QString()}));
        // Choosing an edition puts the grade back to its prompt, as the new rows are not narrowed
        // by grade yet.
        QCOMPARE(c.gradeCombo()->currentText(), TextbookChoices::GradePrompt);
        f.choose(c.gradeCombo(), QStringLiteral("小学2年级上"));
        QCOMPARE(c.sharedViews()->currentWidget(), c.gradeSharedView());
        // The grade narrows the two rows of the edition view to one.
        QCOMPARE(f.column(c.gradeSharedView(), 2), QStringList{QStringLiteral("小小的船")});
        // Filtering copies rows to other views and leaves the complete list whole.
        QCOMPARE(c.allSharedView()->topLevelItemCount(), 3);
    }

    void clickedRowFillsTheEditorWithoutCountingAsAnEdit()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        QVERIFY(f.serveListPage());
        // Brings the edition view to the front, so that a switch caused by the click below would
        // be noticed.
        f.choose(c.editionCombo(), QStringLiteral("苏教版"));
        // Makes the content edited first. The click then has to clear the mark, not merely leave
        // it unset.
        c.charactersEdit()->setPlainText(QStringLiteral("旧"));
        QVERIFY(d.contentEdited());
        f.click(c.allSharedView(), 1);
        // The row shows "春、夏"; the enumeration comma is dropped on the way into the editor.
        QCOMPARE(c.charactersEdit()->toPlainText(), QStringLiteral("春夏"));
        QCOMPARE(c.wordsEdit()->toPlainText(), QStringLiteral("春雨"));
        QCOMPARE(c.editionCombo()->currentText(), QStringLiteral("苏教版"));
        QCOMPARE(c.gradeCombo()->currentText(), QStringLiteral("小学1年级上"));
        QCOMPARE(c.lessonEdit()->text(), QStringLiteral("春雨"));
        QVERIFY(!d.contentEdited());
        // Setting the combos from the row does not filter.
        QCOMPARE(c.sharedViews()->currentWidget(), c.editionSharedView());
        // The row set the grade box, and had that filtered, this view would now have rows.
        QCOMPARE(c.gradeSharedView()->topLevelItemCount(), 0);
        // The arrow keys choose rows as clicks do.
        QTest::keyClick(c.allSharedView(), Qt::Key_Down);
        QCOMPARE(c.charactersEdit()->toPlainText(), QStringLiteral("船"));
        QCOMPARE(c.lessonEdit()->text(), QStringLiteral("小小的船"));
    }

    void unchangedSaveKeepsLocallyAndUploadsNothing()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        QVERIFY(f.serveListPage());
        f.click(c.allSharedView(), 0);
        c.saveButton()->click();
        QCOMPARE(f.platform.prompterFake.informed, QStringList{QStringLiteral("已经存在的内容！不保存到网上数据库！")});
        // The complete list gains no row, since it already shows this set.
        QCOMPARE(c.allSharedView()->topLevelItemCount(), 3);
        QCOMPARE(f.platform.webRecorded.sent, QStringList{ListTarget});
        // The other three views do gain the set, each at its end.
        for (ReportView *view : {c.localView(), c.editionSharedView(), c.gradeSharedView()})
            QCOMPARE(f.column(view, 2).last(), QStringLiteral("秋天"));
        // The saved set is written after the two old ones and before the blank line that ends the
        // file.
        QCOMPARE(f.app.read(LocalStore::FileName),
                 QStringLiteral("人教版|小学1年级上|我的课|天、地|天地\r\n北京版|小学3年级下|第二课||春天\r\n"
                                "人教版|小学1年级上|秋天|秋天|秋天 大人\r\n\r\n"));
    }

    void editedSaveUploadsEveryTime()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        QVERIFY(f.serveListPage());
        f.click(c.allSharedView(), 0);
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("叶"));
        // Arrives as typed text at the cursor, ahead of "秋天", and marks the content as edited.
        QCoreApplication::sendEvent(c.charactersEdit(), &typed);
        c.lessonEdit()->setText(QStringLiteral("秋 & 冬"));
        c.saveButton()->click();
        // The first save does not clear the mark of an edit, so the second one uploads the same
        // set again.
        c.saveButton()->click();
        QVERIFY(f.platform.prompterFake.informed.isEmpty());
        // Text goes out as UTF-8, a space as %20 and not "+", and the ampersand of the lesson name
        // as %26, so that it does not start a new item.
        const QString upload = QStringLiteral("/qjdict.asp?chubanshe=%E4%BA%BA%E6%95%99%E7%89%88"
                                              "&nianji=%E5%B0%8F%E5%AD%A61%E5%B9%B4%E7%BA%A7%E4%B8%8A"
                                              "&mingzi=%E7%A7%8B%20%26%20%E5%86%AC"
                                              "&zi=%E5%8F%B6%E7%A7%8B%E5%A4%A9"
                                              "&ci=%E7%A7%8B%E5%A4%A9%20%E5%A4%A7%E4%BA%BA");
        QTRY_COMPARE_WITH_TIMEOUT(f.server.targets, QStringList({ListTarget, upload, upload}), NetworkTimeout);
        // Two saves add two rows to each view: 3 become 5 here and 2 become 4 in the local view.
        QCOMPARE(c.allSharedView()->topLevelItemCount(), 5);
        // The row was made by the save and not read from the page, so it has no id.
        QCOMPARE(c.allSharedView()->topLevelItem(4)->text(5), QString());
        QCOMPARE(c.localView()->topLevelItemCount(), 4);
    }

    void saveChecksShowTheFirstMessageAndChangeNothing()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        c.charactersEdit()->setPlainText(QStringLiteral("天"));
        // Edition, grade and lesson are all wanting here, but one message is shown: the checks
        // stop at the first.
        c.saveButton()->click();
        f.choose(c.editionCombo(), QStringLiteral("人教版"));
        f.choose(c.gradeCombo(), QStringLiteral("小学1年级上"));
        c.saveButton()->click();
        QCOMPARE(f.platform.prompterFake.informed,
                 QStringList({QStringLiteral("请选择教材"), QStringLiteral("请输入课文名字")}));
        // A refused save neither adds a local row nor sends a request.
        QCOMPARE(c.localView()->topLevelItemCount(), 2);
        QCOMPARE(f.platform.webRecorded.sent, QStringList{ListTarget});
    }

    void deletingTheSelectedLocalSetRewritesTheFile()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        // With no row selected the button does nothing.
        c.deleteLocalButton()->click();
        QCOMPARE(c.localView()->topLevelItemCount(), 2);
        // Selects the row without clicking it, so nothing is loaded into the editor and the last
        // check of this test starts from empty boxes.
        c.localView()->topLevelItem(0)->setSelected(true);
        c.deleteLocalButton()->click();
        // The file is rewritten from the rows that are left, and the blank line at the end stays.
        QCOMPARE(f.app.read(LocalStore::FileName), QStringLiteral("北京版|小学3年级下|第二课||春天\r\n\r\n"));
        c.localView()->topLevelItem(0)->setSelected(true);
        c.deleteLocalButton()->click();
        QCOMPARE(f.app.read(LocalStore::FileName), QStringLiteral("\r\n"));
        QCOMPARE(c.localView()->topLevelItemCount(), 0);
        // Rows that move up after a removal are not loaded into the editor.
        QVERIFY(c.lessonEdit()->text().isEmpty());
    }

    void headerClicksSortEachViewAlternately()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        QVERIFY(f.serveListPage());
        // The first click sorts descending. Texts compare by character code: 第 is U+7B2C and 我 is
        // U+6211, so "第二课" comes first.
        emit c.localView()->header()->sectionClicked(2);
        QCOMPARE(f.column(c.localView(), 2), QStringList({QStringLiteral("第二课"), QStringLiteral("我的课")}));
        // The other views keep their own order and their own alternation.
        emit c.allSharedView()->header()->sectionClicked(5);
        // Ids are compared as text, so "7" comes before "31" and "31" before "12". Descending
        // numbers would give 31, 12, 7.
        QCOMPARE(f.column(c.allSharedView(), 5), QStringList({"7", "31", "12"}));
        // The direction belongs to the view and not to the column: this is the view's second
        // click, so it sorts ascending although column 0 was not clicked before.
        emit c.localView()->header()->sectionClicked(0);
        QCOMPARE(f.column(c.localView(), 0), QStringList({QStringLiteral("人教版"), QStringLiteral("北京版")}));
        emit c.localView()->header()->sectionClicked(0);
        QCOMPARE(f.column(c.localView(), 0), QStringList({QStringLiteral("北京版"), QStringLiteral("人教版")}));
        // A sorted view stays sorted, and the file follows the view.
        f.click(c.allSharedView(), 0);
        c.saveButton()->click();
        // The new row is placed by the order in force, descending by edition: 苏 U+82CF, 北 U+5317,
        // 人 U+4EBA.
        QCOMPARE(f.column(c.localView(), 0),
                 QStringList({QStringLiteral("苏教版"), QStringLiteral("北京版"), QStringLiteral("人教版")}));
        QVERIFY(f.app.read(LocalStore::FileName).startsWith(QStringLiteral("苏教版|小学1年级上|春雨|春夏|")));
    }

    void administratorDeleteNeedsTheRightPassword_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<bool>("deletes");
        // An absent value stands for a cancelled prompt, an empty string for one confirmed without
        // typing.
        QTest::newRow("cancelled") << std::optional<QString>() << false;
        QTest::newRow("empty") << std::optional<QString>(QString()) << false;
        QTest::newRow("wrong") << std::optional<QString>(QStringLiteral("管理PW")) << false;
        QTest::newRow("right") << std::optional<QString>(TestAdminPassword) << true;
    }
    void administratorDeleteNeedsTheRightPassword()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, deletes);
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        QVERIFY(f.serveListPage());
        // Fills the edition view with two rows before the delete, so that it can be checked for
        // side effects afterwards.
        f.choose(c.editionCombo(), QStringLiteral("人教版"));
        // Row 1 is the set with id 7, the number expected in the request.
        c.allSharedView()->topLevelItem(1)->setSelected(true);
        f.platform.prompterFake.inputs.enqueue(answer);
        QTest::mouseDClick(c.sharedHeading(), Qt::LeftButton);
        // The prompt comes once for each double click; a wrong answer does not ask again.
        QCOMPARE(f.platform.prompterFake.inputPrompts, QStringList{QStringLiteral("密码")});
        // A wrong password is turned down without a message.
        QVERIFY(f.platform.prompterFake.informed.isEmpty());
        if (deletes) {
            // The row goes as soon as the password is accepted, before the request is known to
            // have arrived, so this needs no wait.
            QCOMPARE(f.column(c.allSharedView(), 5), QStringList({"31", "12"}));
            QTRY_COMPARE_WITH_TIMEOUT(f.server.targets.last(), QStringLiteral("/qjdictdel.asp?id=7"), NetworkTimeout);
        } else {
            QCOMPARE(c.allSharedView()->topLevelItemCount(), 3);
            // What was sent is recorded on the dialog's side, so an unwanted request would show
            // here without waiting for the server.
            QCOMPARE(f.platform.webRecorded.sent, QStringList{ListTarget});
        }
        // The edition view keeps its two rows whether or not the delete goes ahead.
        QCOMPARE(c.editionSharedView()->topLevelItemCount(), 2);
    }

    void deleteWithNothingSelectedAsksNothing()
    {
        Fixture f;
        QVERIFY(f.serveListPage());
        QTest::mouseDClick(f.ui().sharedHeading(), Qt::LeftButton);
        // The selection is looked at before the password is asked for.
        QVERIFY(f.platform.prompterFake.inputPrompts.isEmpty());
        QCOMPARE(f.ui().allSharedView()->topLevelItemCount(), 3);
    }

    void okHandsTheTypedEntriesOverAndTheCloseBoxDiscards()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        c.charactersEdit()->setPlainText(QStringLiteral("春夏\n秋"));
        c.wordsEdit()->setPlainText(QStringLiteral("春天 夏天"));
        // exec() blocks, so the click is queued beforehand and runs inside the event loop that
        // exec() starts.
        QTimer::singleShot(0, c.okButton(), &QPushButton::click);
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        // The line break between the entries becomes a space.
        QCOMPARE(d.characters(), QStringLiteral("春夏 秋"));
        QCOMPARE(d.words(), QStringLiteral("春天 夏天"));

        Fixture g;
        QTimer::singleShot(0, g.dialog.get(), &QDialog::close);
        QCOMPARE(g.dialog->exec(), int(QDialog::Rejected));
        // Two sets and the closing blank line, as the fixture wrote them: closing leaves the file
        // alone.
        QCOMPARE(g.app.read(LocalStore::FileName).count(QStringLiteral("\r\n")), 3);
    }

    void theLessonInTheEditorBecomesAWorksheet()
    {
        Fixture f;
        TextbookDialog &d = *f.dialog;
        const TextbookControls c(d);
        f.choose(c.editionCombo(), QStringLiteral("人教版"));
        f.choose(c.gradeCombo(), QStringLiteral("小学1年级上"));
        c.lessonEdit()->setText(QStringLiteral("秋天"));
        c.charactersEdit()->setPlainText(QStringLiteral("秋\n叶"));
        c.wordsEdit()->setPlainText(QStringLiteral("秋天 树叶"));
        QString summary;
        // The click on the sheet button does not return while the worksheet dialog is open. This
        // function is queued first and runs in that dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto *sheet = qobject_cast<WorksheetDialog *>(QApplication::activeModalWidget());
            // On failure this leaves the lambda and not the test; the summary then stays empty and
            // the comparison further down reports it.
            QVERIFY(sheet);
            const WorksheetControls controls(*sheet);
            summary = controls.sourceLabel()->text();
            controls.practiceKindButton()->setChecked(true);
            controls.openButton()->click();
            // Ends the worksheet dialog, without which the click that opened it would not return.
            controls.closeButton()->click();
        });
        c.sheetButton()->click();
        // 秋 and 叶 are the two characters, 秋天 and 树叶 the two words. The first three texts are those
        // of the edition, grade and lesson boxes.
        QCOMPARE(summary, QStringLiteral("人教版 小学1年级上 秋天：2个字、2个词"));
        const QString path = f.app.dir().learnerFilePath(QStringLiteral("田字格练习.pdf"));
        // The sheet is written to the learner's folder and then handed to the desktop, which here
        // records the path instead of opening it.
        QCOMPARE(f.platform.desktopFake.opened, QStringList{path});
        QVERIFY(QFile::exists(path));
        // The lesson stays in the editor for the box.
        QCOMPARE(d.characters(), QStringLiteral("秋 叶"));
    }
};

// These tests use widgets, so they need the QApplication that this macro creates.
QTEST_MAIN(TestTextbookDialog)
#include "tst_textbookdialog.moc"
