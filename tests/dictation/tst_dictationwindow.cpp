#include "dictationwindowfixture.h"

#include "buttonbar.h"
#include "reviewschedule.h"

#include "writinggrid.h"
#include "wordrow.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString NoVoice = QStringLiteral("请安装中文语音库");

QStringList tileTexts(const DictationWindow &form)
{
    QStringList texts;
    for (const CharacterTile *tile : form.tiles)
        texts.append(tile->text());
    return texts;
}
// Two characters due today; answers and resets are written down.
class ScriptedSchedule : public ReviewSchedule
{
public:
    void recordAnswer(int number, const QString &, bool right) override
    {
        answers.append({number, right});
        if (right)
            due.removeAll(number);
    }
    void resetCharacter(int number, const QString &) override { due.removeAll(number); }
    void planSitting(const QList<int> &) override {}
    QList<int> sitting() const override { return due; }
    QString sittingCaption() const override { return QStringLiteral("今日待复习 %1 个字").arg(due.size()); }

    QList<int> due{6727, 6728};
    QList<std::pair<int, bool>> answers;
};
} // namespace

// Dictating an item, revealing it, the reveal delay and the modes, through the
// window's own controls.
class TestDictationWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        f = std::make_unique<DictationWindowFixture>();
        f->open();
        // The first tip has been spoken.
        QTRY_COMPARE(f->platform.speech.spoken.size(), 1);
        f->platform.speech.spoken.clear();
    }
    void cleanup() { f.reset(); }

    void blackNumberShowsOnePinyinLabelAndSpeaksThePhrase()
    {
        DictationWindow &form = *f->form;
        f->clickNumber(6727); // 我
        QCOMPARE(f->state.currentEntry, "我");
        QCOMPARE(f->state.currentList, 0);
        QCOMPARE(form.pinyinLabels.size(), 1);
        QCOMPARE(form.pinyinLabels[0]->text(), "wǒ");
        QCOMPARE(form.pinyinLabels[0]->font().pointSizeF(), 68.0);
        QVERIFY(form.hintLabels[0]->isHidden());
        QVERIFY(form.wordsStrip.leftButton->isVisibleTo(&form));
        QCOMPARE(form.wordsStrip.row->texts(), QStringList{"○们"});
        QCOMPARE(form.idiomsStrip.row->texts(), QStringList{" "});
        QCOMPARE(tileTexts(form), QStringList{""});
        QCOMPARE(f->platform.speech.spoken, QStringList{"wo3。我们的 wo3"});
        QVERIFY(form.tipsFrame->isHidden());
        QVERIFY(form.rowsSearchHint->isHidden());

        QTest::mouseDClick(form.tierLists[0]->viewport(), Qt::LeftButton, {},
                           form.tierLists[0]->visualRect(form.tierLists[0]->currentIndex()).center());
        QCOMPARE(tileTexts(form), QStringList{"我"});
        QCOMPARE(form.wordsStrip.row->texts(), QStringList{"我们"});
    }

    void sixLetterSyllableFitsItsLabel()
    {
        DictationWindow &form = *f->form;
        f->clickNumber(6721); // 床
        QLabel *pinyin = form.pinyinLabels[0];
        QCOMPARE(pinyin->text(), "chuáng");
        QVERIFY(pinyin->width() >= pinyin->fontMetrics().horizontalAdvance(pinyin->text()));
    }

    void polyphoneShowsEveryReadingWithItsHint()
    {
        DictationWindow &form = *f->form;
        f->clickNumber(6728); // 大
        QCOMPARE(form.pinyinLabels.size(), 2);
        QCOMPARE(form.pinyinLabels[0]->text(), "dà");
        QCOMPARE(form.pinyinLabels[1]->text(), "dài");
        QCOMPARE(form.pinyinLabels[1]->font().pointSizeF(), 55.0);
        QVERIFY(form.pinyinLabels[1]->x() > form.pinyinLabels[0]->geometry().right());
        QCOMPARE(form.hintLabels[0]->text(), "如临○敌");
        QCOMPARE(form.hintLabels[1]->text(), "○夫");
        QVERIFY(form.hintLabels[0]->isVisible());
        QVERIFY(form.hintLabels[1]->isVisible());
        QCOMPARE(form.hintLabels[1]->x(), form.pinyinLabels[1]->x());
        QCOMPARE(form.pinyinLabels[0]->toolTip(), "如临大敌");
        const QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(form.pinyinLabels[1]);
        QCOMPARE(reading->text(QAccessible::Name), "dài");
        QCOMPARE(reading->text(QAccessible::Description), "拼音");
        QCOMPARE(QAccessible::queryAccessibleInterface(form.hintLabels[1])->text(QAccessible::Name), "○夫");
        QVERIFY(!form.wordsStrip.leftButton->isVisibleTo(&form));
        QCOMPARE(form.wordsStrip.row->texts(), (QStringList{"○人", "伟○"}));
        QCOMPARE(form.wordsStrip.row->labelRect(1).left(), form.wordsStrip.row->labelRect(0).right() + 1);
        QCOMPARE(f->platform.speech.spoken, QStringList{"da4。大人的 da4"});

        f->revealByLeftKey(0);
        QCOMPARE(tileTexts(form), QStringList{"大"});
        QCOMPARE(form.hintLabels[0]->text(), "如临大敌");
        QCOMPARE(form.idiomsStrip.row->texts(), QStringList{"如临大敌"});

        // A plain character afterwards has one label again.
        f->clickNumber(6727);
        QCOMPARE(form.pinyinLabels.size(), 1);
        QVERIFY(form.hintLabels[0]->isHidden());
    }

    void wordFromTheBoxGetsATilePerCharacter_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QStringList>("revealedTiles");
        QTest::newRow("in a words line") << "小学生" << "小学生。小学生。小学生" << QStringList{"生", "学", "小"};
        QTest::newRow("in no words line") << "生学小" << "生学小" << QStringList{"小", "学", "生"};
    }

    void wordFromTheBoxGetsATilePerCharacter()
    {
        QFETCH(QString, word);
        QFETCH(QString, spoken);
        QFETCH(QStringList, revealedTiles);
        DictationWindow &form = *f->form;
        form.board().append(TierBoard::BoxIndex, BoardItem::numbered("1", word));
        f->click(TierBoard::BoxIndex, 0);
        QCOMPARE(form.tiles.size(), 3);
        QCOMPARE(form.pinyinLabels.size(), 3);
        QCOMPARE(form.tiles[2]->x(), form.tiles[0]->x() - 2 * form.tiles[0]->width());
        QCOMPARE(tileTexts(form), (QStringList{"", "", ""}));
        QCOMPARE(f->platform.speech.spoken, QStringList{spoken});

        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(form.tierLists[13], &space);
        QCOMPARE(tileTexts(form), revealedTiles);
        // The words row shows the word whether or not a line held it.
        QVERIFY(form.wordsStrip.row->text(0).contains(word));

        // Dictating a tier item again leaves one tile.
        f->clickNumber(6727);
        QCOMPARE(form.tiles.size(), 1);
    }

    void characterTwiceInALineGivesTwoLabels()
    {
        DictationWindow &form = *f->form;
        f->clickNumber(6726); // 妈
        QCOMPARE(form.wordsStrip.row->texts(), (QStringList{"○○", "○○"}));
        f->revealByLeftKey(0);
        QCOMPARE(form.wordsStrip.row->texts(), (QStringList{"妈妈", "妈妈"}));
        QCOMPARE(f->platform.speech.spoken, QStringList{"ma1。妈妈的 ma1"});
    }

    void delayedRevealRestartsOnANewClickAndLeavesTheRows()
    {
        DictationWindow &form = *f->form;
        form.revealDelayOptions[1]->click(); // 5 s
        f->clickNumber(6727);
        QVERIFY(form.revealTimer.isActive());
        QTest::qWait(2000);
        f->clickNumber(6726);
        QVERIFY(form.revealTimer.remainingTime() > 4000);
        // Past the first click's 5 s, before the second's.
        QTest::qWait(3500);
        QCOMPARE(tileTexts(form), QStringList{""});
        QTRY_COMPARE_WITH_TIMEOUT(tileTexts(form), QStringList{"妈"}, 3000);
        QCOMPARE(form.wordsStrip.row->texts(), (QStringList{"○○", "○○"}));
        QVERIFY(!form.revealTimer.isActive());

        form.revealDelayOptions[3]->click();
        f->clickNumber(6727);
        QVERIFY(!form.revealTimer.isActive());
    }

    void autoModeMovesDownAndPassesOverGreen()
    {
        DictationWindow &form = *f->form;
        form.board().setMark(0, 2, MarkGreen); // 我
        f->click(0, 0);
        form.autoIntervalEdit->setText(QStringLiteral("0.3"));
        form.modeOptions[2]->click();
        QCOMPARE(f->platform.prompterFake.informed,
                 QStringList{"在下面的列表框里先点击一个汉字，然后软件会按照设定的时间自动听写下一个汉字。"});
        QVERIFY(form.autoIntervalEdit->isEnabled());
        QVERIFY(!form.startTestButton->isEnabled());
        form.tierLists[0]->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(form.board().selectedRow(0), 1, 2000);
        // From 大 the next tick reaches 我, which is green and passed over at once.
        QTRY_COMPARE_WITH_TIMEOUT(form.board().selectedRow(0), 3, 2000);
        QCOMPARE(f->state.currentEntry, "妈");

        form.autoIntervalEdit->clear();
        QVERIFY(!form.autoTimer.isActive());
        QTest::qWait(700);
        QCOMPARE(form.board().selectedRow(0), 3);

        form.modeOptions[1]->click();
        for (QPushButton *b : {form.startTestButton, form.clearBlueButton, form.printTestButton})
            QVERIFY(b->isEnabled());
        form.modeOptions[0]->click();
        QVERIFY(!form.startTestButton->isEnabled());
        QVERIFY(!form.printTestButton->isEnabled());
        QVERIFY(form.clearBlueButton->isEnabled());
        QVERIFY(form.autoIntervalEdit->isEnabled());
    }

    void upAndDownKeysDictate()
    {
        DictationWindow &form = *f->form;
        f->click(0, 1);
        QTest::keyClick(form.tierLists[0], Qt::Key_Down);
        QCOMPARE(f->state.currentEntry, "我");
        QTest::keyClick(form.tierLists[0], Qt::Key_Up);
        QTest::keyClick(form.tierLists[0], Qt::Key_Up);
        QCOMPARE(f->state.currentEntry, "的");
        // At the top the key does nothing more.
        QTest::keyClick(form.tierLists[0], Qt::Key_Up);
        QCOMPARE(f->platform.speech.spoken.size(), 4);
    }

    void speechFailureIsShownOnEveryClick()
    {
        DictationWindow &form = *f->form;
        f->platform.speech.speechWorks = false;
        f->clickNumber(6727);
        f->clickNumber(6728);
        QCOMPARE(f->platform.prompterFake.informed, (QStringList{NoVoice, NoVoice}));
        QCOMPARE(form.pinyinLabels[0]->text(), "dà");
        QCOMPARE(form.wordsStrip.row->texts(), (QStringList{"○人", "伟○"}));
        QTest::mouseClick(form.wordsStrip.row, Qt::LeftButton, {}, form.wordsStrip.row->labelRect(0).center());
        QCOMPARE(f->platform.prompterFake.informed.size(), 3);
    }

    void rowLabelsSpeakSearchAndScroll()
    {
        DictationWindow &form = *f->form;
        // before any dictation the captions are spoken and searched as they are.
        QTest::mouseClick(form.wordsStrip.row, Qt::LeftButton, {}, form.wordsStrip.row->labelRect(0).center());
        QCOMPARE(f->platform.speech.spoken, QStringList{"词组"});

        f->clickNumber(6728);
        f->platform.speech.spoken.clear();
        QTest::mouseClick(form.wordsStrip.row, Qt::LeftButton, {}, form.wordsStrip.row->labelRect(1).center());
        QCOMPARE(f->platform.speech.spoken, QStringList{"伟大"});
        QTest::mouseDClick(form.wordsStrip.row, Qt::LeftButton, {}, form.wordsStrip.row->labelRect(1).center());
        QCOMPARE(f->platform.desktopFake.opened.last(),
                 "http://search.test/baidu?word=伟大&select=0&tn=");

        // Tiles search what they show: nothing while the entry is hidden.
        QTest::mouseClick(form.tiles[0], Qt::LeftButton);
        QCOMPARE(f->platform.desktopFake.opened.last(), "http://search.test/baidu?word=&select=0&tn=");

        const int origin = form.idiomsStrip.row->origin();
        form.idiomsStrip.rightButton->click();
        form.idiomsStrip.rightButton->click();
        QCOMPARE(form.idiomsStrip.row->origin() - origin, 2 * Twips::toPixels(2925));
        form.idiomsStrip.leftButton->click();
        QCOMPARE(form.idiomsStrip.row->origin() - origin, Twips::toPixels(2925));
        f->clickNumber(6728);
        QCOMPARE(form.idiomsStrip.row->origin(), origin);
    }

private:
    std::unique_ptr<DictationWindowFixture> f;

    void todaysReviewTakesTheBoxPlaceAndGivesItBack()
    {
        DictationWindowFixture f;
        ScriptedSchedule schedule;
        f.state.reviewSchedule = &schedule;
        DictationWindow &form = f.open();
        QCOMPARE(form.reviewCaption->text(), QStringLiteral("今日待复习 2 个字"));
        form.board().append(TierBoard::BoxIndex, BoardItem::numbered("1", QStringLiteral("大人")));

        QPushButton *review = form.buttonBar->buttonFor(Destination::Review);
        review->click();
        QCOMPARE(form.tierCaptions[TierBoard::BoxIndex]->text(), QStringLiteral("今日复习"));
        QCOMPARE(review->text(), QStringLiteral("结束复习"));
        QCOMPARE(form.tierLists[TierBoard::BoxIndex]->model()->rowCount(), 2);
        QVERIFY(!form.moveToBoxButton->isEnabled());
        QCOMPARE(f.state.currentEntry, QStringLiteral("我")); // the first is dictated at once

        form.submitButton->click();
        QCOMPARE(schedule.answers, (QList<std::pair<int, bool>>{{6727, true}}));
        QCOMPARE(form.reviewCaption->text(), QStringLiteral("今日待复习 1 个字"));

        review->click();
        QCOMPARE(form.tierCaptions[TierBoard::BoxIndex]->text(), QStringLiteral("生字框"));
        QCOMPARE(form.board().items(TierBoard::BoxIndex).size(), 1);
        QVERIFY(form.moveToBoxButton->isEnabled());
    }
};

QTEST_MAIN(TestDictationWindow)
#include "tst_dictationwindow.moc"
