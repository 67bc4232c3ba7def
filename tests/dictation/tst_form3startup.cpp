/*
 * Opens the dictation window and checks it before a user has done much: texts, sizes, enabled
 * buttons, board lists, marks from the record file, and the moments at which delayed steps happen.
 * Each test builds its own fixture, and seeds files before `open()` because the window reads them
 * while opening. Pinyin, spoken tip and browser pane arrive later through the event loop, so the
 * tests wait for them with QTRY macros. Board contents are read through the list models, as the
 * views get them.
 */
#include "form3fixture.h"

#include "boardlistmodel.h"
#include "browserpane.h"
#include "buttonbar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

// The dictation window as it comes up: its controls, the board and the order of the
// start-up steps.
class TestForm3Startup : public QObject
{
    Q_OBJECT
private slots:
    void pinyinIsAssembledAt300msAndTheTipSpokenAt500ms()
    {
        Form3Fixture f;
        QElapsedTimer clock;
        // Started before the window exists, so the elapsed times below cannot come out shorter
        // than the window's own delays. The 2000 ms limits only leave room for a slow machine.
        clock.start();
        Form3 &form = f.open(false);
        QVERIFY(f.state.str1str.isEmpty());
        QVERIFY(f.platform.speech.spoken.isEmpty());
        // The voice is created while the window opens, before any delayed step has run.
        QCOMPARE(f.platform.voicesCreated, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!f.state.str1str.isEmpty(), 2000);
        QVERIFY(clock.elapsed() >= 300);
        // Checked as soon as the pinyin is there: the two steps must stay in this order.
        QVERIFY(f.platform.speech.spoken.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(f.platform.speech.spoken, QStringList{form.Label8->text()}, 2000);
        QVERIFY(clock.elapsed() >= 500);
        QCOMPARE(f.state.str1str.PinyinOf("大"), "dà");
    }

    void smallPaneShowsTheWelcomePageOnceShown()
    {
        Form3Fixture f;
        Form3 &form = f.open();
        // The pane does not have to exist when `open()` returns, so the pointer is awaited before
        // it is cast and used.
        QTRY_VERIFY(form.WebBrowser1 != nullptr);
        auto *pane = qobject_cast<FakePane *>(form.WebBrowser1);
        QVERIFY(pane->silent_);
        // Comparing the whole list also proves that the page is loaded once and nothing else
        // before it.
        QCOMPARE(pane->navigations, QStringList{"http://127.0.0.1:9/hzz1.htm"});
    }

    void windowAndControlsStartAsDesigned()
    {
        Form3Fixture f;
        Form3 &form = f.open(false);
        QCOMPARE(form.windowTitle(), "青简10.0版");
        QCOMPARE(form.size(), Twips::Size(14775, 10215));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.Frame1->title(), "听写汉字【在数字上用鼠标单击开始听写，鼠标双击或向左键显示汉字】");

        const QStringList bar = {"笔画分类", "词频分类", "听写汉字", "成语接龙", "输入课本上要听写的汉字",
                                 "识字量测试", "资源"};
        QCOMPARE(form.bar->count(), bar.size());
        for (int i = 0; i < bar.size(); ++i)
            QCOMPARE(form.bar->button(i)->text(), bar[i]);
        // Index 2 in the list above is 听写汉字, the window already on show, so its button leads
        // nowhere.
        QVERIFY(!form.Command1[2]->isEnabled());
        // A spy records only what is emitted after its construction, so it has to precede the
        // click.
        QSignalSpy navigate(&form, &Form3::navigate);
        form.Command1[0]->click();
        QCOMPARE(navigate.first().first().value<Destination>(), Destination::StrokeBrowser);
        QVERIFY(form.GoingToStrokeBrowser);

        QCOMPARE(form.Option2[3]->text(), "鼠标双击或向左键显示");
        QVERIFY(form.Option2[3]->isChecked());
        QVERIFY(form.Option1[0]->isChecked());
        QVERIFY(form.Option3[0]->isChecked());
        QCOMPARE(form.Text2->text(), "10");
        QVERIFY(!form.Text2->isEnabled());
        // These three belong to the test mode. They stay disabled while Option3[0] is checked,
        // which is why tests that use them click Option3[1] first.
        for (QPushButton *b : {form.Command2, form.Command7, form.Command17})
            QVERIFY(!b->isEnabled());
        QCOMPARE(form.Command4->text(), "> >      移入生字");
        QCOMPARE(form.Command5->text(), "< <       删除生字");
        QCOMPARE(form.Command6->text(), "○○      清空生字");
        QCOMPARE(form.Command16->text(), "查字");
        QCOMPARE(form.Label1->text(0), "词组");
        QCOMPARE(form.Label6->text(0), "成语");
        QCOMPARE(form.Label7->text(0), "诗词");
        QVERIFY(form.Label13[0]->isHidden());
        QCOMPARE(form.Label5[0]->accessibleDescription(), "拼音");
        QCOMPARE(form.Label13[0]->accessibleDescription(), "提示");
        QCOMPARE(form.Image1[0]->accessibleDescription(), "汉字");
        QVERIFY(!form.Timer1.isActive());
        QVERIFY(!form.Timer4.isActive());
    }

    // Numbers fall from top to bottom and from list to list. List 0 has 730 rows, 6729 to 6000,
    // and lists 1 to 12 have 500 each: 730 + 12 * 500 = 6730 characters, ending with 0 in row 499
    // of list 12. List 13 is the box and starts empty.
    void boardListsRunFromTopToBottom()
    {
        Form3Fixture f;
        Form3 &form = f.open(false);
        const auto numberAt = [&form](int list, int row) {
            return form.ListView1[list]->model()->index(row, 0).data().toString();
        };
        QCOMPARE(form.ListView1[0]->model()->rowCount(), 730);
        QCOMPARE(numberAt(0, 0), "6729");
        QCOMPARE(numberAt(0, 729), "6000");
        QCOMPARE(numberAt(12, 0), "499");
        QCOMPARE(numberAt(12, 499), "0");
        QCOMPARE(form.Label4[0]->text(), "最容易");
        QCOMPARE(form.Label4[12]->text(), "最生僻4");
        QCOMPARE(form.Label4[13]->text(), "生字框");
        QCOMPARE(form.ListView1[13]->model()->rowCount(), 0);
        QCOMPARE(form.ListView1[0]->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), "6729");
    }

    void polyphonesAreRedAndMarksShowAsIcons()
    {
        Form3Fixture f;
        Form3 &form = f.open(false);
        const auto colourOf = [&form](int number) {
            return form.ListView1[0]->model()->index(Form3Fixture::rowOf(number), 0).data(Qt::ForegroundRole);
        };
        QCOMPARE(colourOf(6729).value<QColor>(), QColor(Qt::red)); // 的
        QCOMPARE(colourOf(6728).value<QColor>(), QColor(Qt::red)); // 大
        // An invalid value means that the model sets no colour and the view uses its default.
        QVERIFY(!colourOf(6727).isValid());                         // 我

        // The same index is used before and after the changes: marking and bold type alter an item
        // in place and move no rows, so the index stays valid and shows the new state.
        const QModelIndex first = form.ListView1[0]->model()->index(0, 0);
        QVERIFY(!first.data(Qt::DecorationRole).isValid());
        form.board().setMark(0, 0, MarkGreen);
        QVERIFY(first.data(Qt::DecorationRole).value<QIcon>().availableSizes().contains(QSize(16, 16)));
        form.board().setBold(0, 0);
        QVERIFY(first.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!(first.flags() & Qt::ItemIsEditable));

        // The box shows neither icons nor red.
        BoardItem boxed = BoardItem::Numbered("6728", "大");
        // Both properties are set on the item itself, so their absence below is due to the list it
        // is shown in.
        boxed.polyphone = true;
        boxed.mark = MarkRed;
        form.board().append(TierBoard::BoxIndex, boxed);
        const QModelIndex inBox = form.ListView1[13]->model()->index(0, 0);
        QVERIFY(!inBox.data(Qt::DecorationRole).isValid());
        QVERIFY(!inBox.data(Qt::ForegroundRole).isValid());
    }

    // A hand-edited record: breaks and spaces do not shift the digits; letters and
    // digits beyond 4 leave an item unmarked.
    void recordFileGivesTheMarks()
    {
        Form3Fixture f;
        // Without breaks and spaces this reads 23a54, for 6729 down to 6725. The "a" and the 5
        // still use up their places, so the 4 belongs to 6725; 6724 lies past the end and is
        // unset.
        f.app.write(QStringLiteral("记录.txt"), QStringLiteral("2 \r\n3a5\r\n 4\r\n"));
        Form3 &form = f.open(false);
        const auto markOf = [&form](int number) {
            return form.board().itemAt(0, Form3Fixture::rowOf(number))->mark;
        };
        QCOMPARE(markOf(6729), MarkGreen);
        QCOMPARE(markOf(6728), MarkRed);
        QCOMPARE(markOf(6727), MarkUnset);
        QCOMPARE(markOf(6726), MarkUnset);
        QCOMPARE(markOf(6725), MarkBlue);
        QCOMPARE(markOf(6724), MarkUnset);
        const QAbstractItemModel *model = form.ListView1[0]->model();
        QVERIFY(model->index(0, 0).data(Qt::DecorationRole).isValid());
        // Row 2 is 6727, whose "a" gave no mark and so no icon.
        QVERIFY(!model->index(2, 0).data(Qt::DecorationRole).isValid());
    }

    // Missing files and a short inventory load silently.
    void missingFilesGiveEmptyParts()
    {
        Form3Fixture f(false);
        // Two characters cannot fill the first tier. It comes up without rows, while the next one
        // still has its 500 numbered rows with no characters behind them.
        f.app.write(CharacterInventory::FileName, QStringLiteral("的\r\n大"));
        Form3 &form = f.open();
        QCOMPARE(form.ListView1[0]->model()->rowCount(), 0);
        QCOMPARE(form.ListView1[1]->model()->rowCount(), 500);
        QVERIFY(form.WordsText().isEmpty());
        // Stopped before the click, so that nothing this timer starts can be mistaken for speech
        // caused by the click.
        form.Timer3.stop();
        f.click(1, 0); // 5999, no character
        // The click still makes list 1 current, but there is no entry to speak or show; the label
        // gets a single space.
        QCOMPARE(f.state.CurrentEntry, QString());
        QCOMPARE(f.state.CurrentListIndex, 1);
        QCOMPARE(form.Label1->text(0), " ");
        QVERIFY(f.platform.speech.spoken.isEmpty());
    }
};

QTEST_MAIN(TestForm3Startup)
#include "tst_form3startup.moc"
