#include "dictationwindowfixture.h"

#include "boardlistmodel.h"
#include "browserpane.h"
#include "buttonbar.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

// The dictation window as it comes up: its controls, the board and the order of the
// start-up steps.
class TestDictationStartup : public QObject
{
    Q_OBJECT
private slots:
    void theFirstTipIsSpokenAt500ms()
    {
        DictationWindowFixture f;
        QElapsedTimer clock;
        clock.start();
        DictationWindow &form = f.open(false);
        QVERIFY(f.platform.speech.spoken.isEmpty());
        QCOMPARE(f.platform.voicesCreated, 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.platform.speech.spoken, QStringList{form.firstTipLabel->text()}, 2000);
        QVERIFY(clock.elapsed() >= 500);
    }

    void smallPaneShowsTheWelcomePageOnceShown()
    {
        DictationWindowFixture f;
        DictationWindow &form = f.open();
        QTRY_VERIFY(form.tipsPane != nullptr);
        auto *pane = qobject_cast<FakePane *>(form.tipsPane);
        QVERIFY(pane->silent_);
        QCOMPARE(pane->navigations, QStringList{"http://127.0.0.1:9/hzz1.htm"});
    }

    void windowAndControlsStartAsDesigned()
    {
        DictationWindowFixture f;
        DictationWindow &form = f.open(false);
        QCOMPARE(form.windowTitle(), "青简10.0版");
        QCOMPARE(form.size(), Twips::size(14775, 10215));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.dictationFrame->title(), "听写汉字【在数字上用鼠标单击开始听写，鼠标双击或向左键显示汉字】");

        const QStringList captions = {"笔画分类", "词频分类", "听写汉字", "成语接龙", "输入课本上要听写的汉字",
                                 "识字量测试", "资源", "今日复习", "学习进度"};
        QCOMPARE(form.buttonBar->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(form.buttonBar->button(i)->text(), captions[i]);
        QVERIFY(!form.buttonBar->buttonFor(Destination::Dictation)->isEnabled());
        QSignalSpy navigate(&form, &DictationWindow::navigate);
        form.buttonBar->buttonFor(Destination::StrokeBrowser)->click();
        QCOMPARE(navigate.first().first().value<Destination>(), Destination::StrokeBrowser);

        QCOMPARE(form.revealDelayOptions[3]->text(), "鼠标双击或向左键显示");
        QVERIFY(form.revealDelayOptions[3]->isChecked());
        QVERIFY(form.markOptions[0]->isChecked());
        QVERIFY(form.modeOptions[0]->isChecked());
        QCOMPARE(form.autoIntervalEdit->text(), "10");
        QVERIFY(!form.autoIntervalEdit->isEnabled());
        for (QPushButton *b : {form.startTestButton, form.clearBlueButton, form.printTestButton})
            QVERIFY(!b->isEnabled());
        QCOMPARE(form.moveToBoxButton->text(), "> >      移入生字");
        QCOMPARE(form.removeFromBoxButton->text(), "< <       删除生字");
        QCOMPARE(form.clearBoxButton->text(), "○○      清空生字");
        QCOMPARE(form.lookupButton->text(), "查字");
        QCOMPARE(form.wordsStrip.row->text(0), "词组");
        QCOMPARE(form.idiomsStrip.row->text(0), "成语");
        QCOMPARE(form.poemsStrip.row->text(0), "诗词");
        QVERIFY(form.hintLabels[0]->isHidden());
        // A screen reader hears each control by its own text or caption, never by the
        // caption of the frame around it.
        const auto heard = [](QWidget *control) {
            const QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(control);
            return QStringList{heard->text(QAccessible::Name), heard->text(QAccessible::Description)};
        };
        QCOMPARE(heard(form.pinyinLabels[0]), (QStringList{"", "拼音"}));
        QCOMPARE(heard(form.hintLabels[0]), (QStringList{"", "提示"}));
        QCOMPARE(heard(form.revealDelayFrame).first(), "显示时间设置");
        QCOMPARE(heard(form.recordFrame).first(), "记录对错");
        QCOMPARE(heard(form.modeFrame).first(), "模式设置");
        QCOMPARE(heard(form.tipsFrame).first(), "软件使用提示：");
        QCOMPARE(form.tiles[0]->accessibleDescription(), "汉字");
        QVERIFY(!form.revealTimer.isActive());
        QVERIFY(!form.autoTimer.isActive());
    }

    void boardListsRunFromTopToBottom()
    {
        DictationWindowFixture f;
        DictationWindow &form = f.open(false);
        const auto numberAt = [&form](int list, int row) {
            return form.tierLists[list]->model()->index(row, 0).data().toString();
        };
        QCOMPARE(form.tierLists[0]->model()->rowCount(), 730);
        QCOMPARE(numberAt(0, 0), "6729");
        QCOMPARE(numberAt(0, 729), "6000");
        QCOMPARE(numberAt(12, 0), "499");
        QCOMPARE(numberAt(12, 499), "0");
        QCOMPARE(form.tierCaptions[0]->text(), "最容易");
        QCOMPARE(form.tierCaptions[12]->text(), "最生僻4");
        QCOMPARE(form.tierCaptions[13]->text(), "生字框");
        QCOMPARE(form.tierLists[13]->model()->rowCount(), 0);
        QCOMPARE(form.tierLists[0]->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), "6729");
    }

    void polyphonesAreRedAndMarksShowAsIcons()
    {
        DictationWindowFixture f;
        DictationWindow &form = f.open(false);
        const auto colourOf = [&form](int number) {
            return form.tierLists[0]->model()->index(DictationWindowFixture::rowOf(number), 0).data(Qt::ForegroundRole);
        };
        QCOMPARE(colourOf(6729).value<QColor>(), QColor(Qt::red)); // 的
        QCOMPARE(colourOf(6728).value<QColor>(), QColor(Qt::red)); // 大
        QVERIFY(!colourOf(6727).isValid());                         // 我

        const QModelIndex first = form.tierLists[0]->model()->index(0, 0);
        QVERIFY(!first.data(Qt::DecorationRole).isValid());
        form.board().setMark(0, 0, MarkGreen);
        QVERIFY(first.data(Qt::DecorationRole).value<QIcon>().availableSizes().contains(QSize(16, 16)));
        form.board().setBold(0, 0);
        QVERIFY(first.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!(first.flags() & Qt::ItemIsEditable));

        // The box shows neither icons nor red.
        BoardItem boxed = BoardItem::numbered("6728", "大");
        boxed.polyphone = true;
        boxed.mark = MarkRed;
        form.board().append(TierBoard::BoxIndex, boxed);
        const QModelIndex inBox = form.tierLists[13]->model()->index(0, 0);
        QVERIFY(!inBox.data(Qt::DecorationRole).isValid());
        QVERIFY(!inBox.data(Qt::ForegroundRole).isValid());
    }

    // A hand-edited record: breaks and spaces do not shift the digits; letters and
    // digits beyond 4 leave an item unmarked.
    void recordFileGivesTheMarks()
    {
        DictationWindowFixture f;
        f.app.write(QStringLiteral("记录.txt"), QStringLiteral("2 \r\n3a5\r\n 4\r\n"));
        DictationWindow &form = f.open(false);
        const auto markOf = [&form](int number) {
            return form.board().itemAt(0, DictationWindowFixture::rowOf(number))->mark;
        };
        QCOMPARE(markOf(6729), MarkGreen);
        QCOMPARE(markOf(6728), MarkRed);
        QCOMPARE(markOf(6727), MarkUnset);
        QCOMPARE(markOf(6726), MarkUnset);
        QCOMPARE(markOf(6725), MarkBlue);
        QCOMPARE(markOf(6724), MarkUnset);
        const QAbstractItemModel *model = form.tierLists[0]->model();
        QVERIFY(model->index(0, 0).data(Qt::DecorationRole).isValid());
        QVERIFY(!model->index(2, 0).data(Qt::DecorationRole).isValid());
    }

    // Missing files and a short inventory load silently.
    void missingFilesGiveEmptyParts()
    {
        DictationWindowFixture f(false);
        f.app.write(CharacterInventory::FileName, QStringLiteral("的\r\n大"));
        DictationWindow &form = f.open();
        QCOMPARE(form.tierLists[0]->model()->rowCount(), 0);
        QCOMPARE(form.tierLists[1]->model()->rowCount(), 500);
        QVERIFY(form.wordsText().isEmpty());
        f.click(1, 0); // 5999, no character
        QCOMPARE(f.state.currentEntry, QString());
        QCOMPARE(f.state.currentList, 1);
        QCOMPARE(form.wordsStrip.row->text(0), " ");
        QVERIFY(f.platform.speech.spoken.isEmpty());
    }
};

QTEST_MAIN(TestDictationStartup)
#include "tst_dictationstartup.moc"
