/*
 * Drives the dictation window by clicks and keys and checks what it shows, speaks, asks and
 * schedules. init() gives each test a new fixture, the test may put files or a schedule into it,
 * and open() then shows the window and discards the first tip, so the speech list holds only what
 * the test itself caused. Dictating fills the pinyin labels and masks the character with ○ in the
 * rows, leaving the tiles empty; a reveal fills the tiles. Rows in list 0 are 6729 minus the
 * number, so 的, 大, 我 and 妈 stand in rows 0 to 3.
 */
#include "dictationwindowfixture.h"

#include "buttonbar.h"
#include "newcharacterbox.h"
#include "scriptedschedule.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {
// The message expected from the prompter whenever speaking fails.
const QString NoVoice = QStringLiteral("请安装中文语音库");
} // namespace

// Dictating an item, revealing it, the reveal delay and the modes, through the
// window's own controls.
class TestDictationWindow : public QObject
{
    Q_OBJECT
private slots:
    // Only builds the fixture; the window waits for open(), so a test can still write its files
    // first.
    void init() { f = std::make_unique<DictationWindowFixture>(); }
    void cleanup() { f.reset(); }

    void blackNumberShowsOnePinyinLabelAndSpeaksThePhrase()
    {
        open();
        f->clickNumber(6727); // 我
        QCOMPARE(f->state.currentEntry, "我");
        QCOMPARE(f->state.currentList, 0);
        const QList<QLabel *> pinyin = f->pinyinLabels();
        QCOMPARE(pinyin.size(), 1);
        QCOMPARE(pinyin[0]->text(), "wǒ");
        // A single reading gets 68 points; with two readings the labels shrink to 55, as the
        // polyphone test shows.
        QCOMPARE(pinyin[0]->font().pointSizeF(), 68.0);
        QVERIFY(f->hintLabels()[0]->isHidden());
        // isVisibleTo() asks whether the button would show along with the form, so the result does
        // not hang on the form's own visibility.
        QVERIFY(f->scrollLeftButton(QStringLiteral("words"))->isVisibleTo(f->form.get()));
        QCOMPARE(f->row(QStringLiteral("words"))->texts(), QStringList{"○们"});
        // A row with nothing to show keeps one label holding a space.
        QCOMPARE(f->row(QStringLiteral("idioms"))->texts(), QStringList{" "});
        QCOMPARE(f->tileTexts(), QStringList{""});
        // The phrase is the reading with its tone digit, the first word followed by 的, and the
        // reading again.
        QCOMPARE(f->platform.speech.spoken, QStringList{"wo3。我们的 wo3"});
        QVERIFY(f->part<QWidget>(QStringLiteral("tipsFrame"))->isHidden());
        QVERIFY(f->part<QLabel>(QStringLiteral("rowsSearchHint"))->isHidden());

        TierListView *list = f->list(0);
        // The double click must land on the current item, so its rectangle is taken from the list.
        // It reveals both the tile and the masked word in the row.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->currentIndex()).center());
        QCOMPARE(f->tileTexts(), QStringList{"我"});
        QCOMPARE(f->row(QStringLiteral("words"))->texts(), QStringList{"我们"});
    }

    void sixLetterSyllableFitsItsLabel()
    {
        open();
        f->clickNumber(6721); // 床
        QLabel *pinyin = f->pinyinLabels()[0];
        QCOMPARE(pinyin->text(), "chuáng");
        // A label narrower than the advance of its text would cut the syllable off.
        QVERIFY(pinyin->width() >= pinyin->fontMetrics().horizontalAdvance(pinyin->text()));
    }

    void polyphoneShowsEveryReadingWithItsHint()
    {
        open();
        f->clickNumber(6728); // 大
        QList<QLabel *> pinyin = f->pinyinLabels();
        QList<QLabel *> hints = f->hintLabels();
        QCOMPARE(pinyin.size(), 2);
        QCOMPARE(pinyin[0]->text(), "dà");
        QCOMPARE(pinyin[1]->text(), "dài");
        QCOMPARE(pinyin[1]->font().pointSizeF(), 55.0);
        QVERIFY(pinyin[1]->x() > pinyin[0]->geometry().right());
        // Each reading is told apart by an example with the character masked, so the hint does not
        // give the answer away before the reveal.
        QCOMPARE(hints[0]->text(), "如临○敌");
        QCOMPARE(hints[1]->text(), "○夫");
        QVERIFY(hints[0]->isVisible());
        QVERIFY(hints[1]->isVisible());
        // A hint starts at the same x as its reading, which is how the two are seen to belong
        // together.
        QCOMPARE(hints[1]->x(), pinyin[1]->x());
        QCOMPARE(pinyin[0]->toolTip(), "如临大敌");
        const QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(pinyin[1]);
        QCOMPARE(reading->text(QAccessible::Name), "dài");
        QCOMPARE(reading->text(QAccessible::Description), "拼音");
        QCOMPARE(QAccessible::queryAccessibleInterface(hints[1])->text(QAccessible::Name), "○夫");
        // The rows keep their "<" beside the readings' tile: the row ends left of it.
        const QPushButton *scrollLeft = f->scrollLeftButton(QStringLiteral("words"));
        QVERIFY(scrollLeft->isVisibleTo(f->form.get()));
        // The button and the tile may have different parents, so both points are mapped to the
        // form before they are compared.
        QVERIFY(scrollLeft->mapTo(f->form.get(), QPoint(scrollLeft->width(), 0)).x()
                <= f->tiles()[0]->mapTo(f->form.get(), QPoint()).x());
        WordRow *words = f->row(QStringLiteral("words"));
        QCOMPARE(words->texts(), (QStringList{"○人", "伟○"}));
        // QRect::right() is the last pixel inside the label, so adding 1 means that the labels
        // touch without gap or overlap.
        QCOMPARE(words->labelRect(1).left(), words->labelRect(0).right() + 1);
        // Only the first reading is spoken, though both are shown.
        QCOMPARE(f->platform.speech.spoken, QStringList{"da4。大人的 da4"});

        f->revealByLeftKey(0);
        QCOMPARE(f->tileTexts(), QStringList{"大"});
        // The reveal also replaces the ○ in the hints, not just in the tiles and rows.
        QCOMPARE(hints[0]->text(), "如临大敌");
        QCOMPARE(f->row(QStringLiteral("idioms"))->texts(), QStringList{"如临大敌"});

        // A plain character afterwards has one label again.
        f->clickNumber(6727);
        QCOMPARE(f->pinyinLabels().size(), 1);
        QVERIFY(f->hintLabels()[0]->isHidden());
    }

    void wordFromTheBoxGetsATilePerCharacter_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QStringList>("revealedTiles");
        // Tiles are numbered from right to left, so 小学生 gives 生, 学, 小. A word found in a words
        // line is spoken three times, one found in none just once.
        QTest::newRow("in a words line") << "小学生"
                                         << "小学生。小学生。小学生" << QStringList{"生", "学", "小"};
        QTest::newRow("in no words line") << "生学小"
                                          << "生学小" << QStringList{"小", "学", "生"};
    }

    void wordFromTheBoxGetsATilePerCharacter()
    {
        QFETCH(QString, word);
        QFETCH(QString, spoken);
        QFETCH(QStringList, revealedTiles);
        // Must be on disk before open(), so that the box already has its row 0 when it is clicked.
        f->app.write(NewCharacterBox::FileName, QStringLiteral("1=%1|\r\n").arg(word));
        open();
        f->click(TierBoard::BoxIndex, 0);
        const QList<CharacterTile *> tiles = f->tiles();
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(f->pinyinLabels().size(), 3);
        // Tiles stand side by side without gaps: tile 2 lies two tile widths left of tile 0.
        QCOMPARE(tiles[2]->x(), tiles[0]->x() - 2 * tiles[0]->width());
        QCOMPARE(f->tileTexts(), (QStringList{"", "", ""}));
        QCOMPARE(f->platform.speech.spoken, QStringList{spoken});

        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // Sent straight to the list, so the key arrives whether or not the list has the focus. The
        // call returns after handling, and the tiles can be read at once.
        QCoreApplication::sendEvent(f->list(TierBoard::BoxIndex), &space);
        QCOMPARE(f->tileTexts(), revealedTiles);
        // The words row shows the word whether or not a line held it.
        QVERIFY(f->row(QStringLiteral("words"))->text(0).contains(word));

        // Dictating a tier item again leaves one tile.
        f->clickNumber(6727);
        QCOMPARE(f->tiles().size(), 1);
    }

    void characterTwiceInALineGivesTwoLabels()
    {
        open();
        f->clickNumber(6726); // 妈
        // Every occurrence is masked; hiding only the first would leave ○妈 and show the answer.
        QCOMPARE(f->row(QStringLiteral("words"))->texts(), (QStringList{"○○", "○○"}));
        f->revealByLeftKey(0);
        QCOMPARE(f->row(QStringLiteral("words"))->texts(), (QStringList{"妈妈", "妈妈"}));
        QCOMPARE(f->platform.speech.spoken, QStringList{"ma1。妈妈的 ma1"});
    }

    void delayedRevealRestartsOnANewClickAndLeavesTheRows()
    {
        open();
        const auto *revealTimer = f->part<QTimer>(QStringLiteral("revealTimer"));
        f->part<QRadioButton>(QStringLiteral("revealDelayOptions(1)"))->click(); // 5 s
        f->clickNumber(6727);
        QVERIFY(revealTimer->isActive());
        // Waits until more than 2 s of the first delay are gone, so that a restart can be told
        // from a timer that simply ran on.
        QTRY_VERIFY_WITH_TIMEOUT(revealTimer->remainingTime() < 3000, 3000);
        f->clickNumber(6726);
        // Without a restart less than 3 s would remain here; a fresh 5 s delay leaves more than 4.
        QVERIFY(revealTimer->remainingTime() > 4000);
        // Past the first click's 5 s, before the second's.
        QTRY_VERIFY_WITH_TIMEOUT(revealTimer->remainingTime() < 1500, 4000);
        QCOMPARE(f->tileTexts(), QStringList{""});
        // At most 1.5 s are left at this point, so 3 s are enough for the reveal to come.
        QTRY_COMPARE_WITH_TIMEOUT(f->tileTexts(), QStringList{"妈"}, 3000);
        // The delayed reveal fills the tile only; the rows stay masked, unlike after a reveal by
        // key or double click.
        QCOMPARE(f->row(QStringLiteral("words"))->texts(), (QStringList{"○○", "○○"}));
        QVERIFY(!revealTimer->isActive());

        // Option 3 sets no delay, so the next click leaves the timer stopped.
        f->part<QRadioButton>(QStringLiteral("revealDelayOptions(3)"))->click();
        f->clickNumber(6727);
        QVERIFY(!revealTimer->isActive());
    }

    void autoModeMovesDownAndPassesOverGreen()
    {
        // Green on 6727 marks row 2 as known, which is the row that automatic mode has to jump
        // over.
        f->app.write(Record::FileName, DictationWindowFixture::recordMarking({{6727, MarkGreen}})); // 我
        open();
        const DictationWindow &form = *f->form;
        f->click(0, 0);
        auto *interval = f->part<QLineEdit>(QStringLiteral("autoIntervalEdit"));
        // Set before the mode is switched on: the default of 10 s would outlast the 2 s waits
        // below.
        interval->setText(QStringLiteral("0.3"));
        f->part<QRadioButton>(QStringLiteral("modeOptions(2)"))->click();
        // Choosing automatic mode tells the user to click a character first, since it moves on
        // from the selected row.
        QCOMPARE(f->platform.prompterFake.informed,
                 QStringList{"在下面的列表框里先点击一个汉字，然后软件会按照设定的时间自动听写下一个汉字。"});
        QVERIFY(interval->isEnabled());
        QVERIFY(!f->button(QStringLiteral("startTestButton"))->isEnabled());
        f->list(0)->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(form.board().selectedRow(0), 1, 2000);
        // From 大 the next tick reaches 我, which is green and passed over at once.
        QTRY_COMPARE_WITH_TIMEOUT(form.board().selectedRow(0), 3, 2000);
        QCOMPARE(f->state.currentEntry, "妈");

        // An empty interval stops the timer instead of counting as zero, which would make it run
        // without pause.
        interval->clear();
        QVERIFY(!f->part<QTimer>(QStringLiteral("autoTimer"))->isActive());
        // Gives any event still waiting its chance, so the unchanged row shows that no late tick
        // moves on.
        QCoreApplication::processEvents();
        QCOMPARE(form.board().selectedRow(0), 3);

        const QList<QPushButton *> testCommands = {f->button(QStringLiteral("startTestButton")),
                                                   f->button(QStringLiteral("clearBlueButton")),
                                                   f->button(QStringLiteral("printTestButton"))};
        f->part<QRadioButton>(QStringLiteral("modeOptions(1)"))->click();
        for (QPushButton *b : testCommands)
            QVERIFY(b->isEnabled());
        f->part<QRadioButton>(QStringLiteral("modeOptions(0)"))->click();
        QVERIFY(!testCommands[0]->isEnabled());
        QVERIFY(!testCommands[2]->isEnabled());
        // Going back to manual mode does not restore the start-up state: the clear button and the
        // interval stay enabled, though both are disabled when the window opens.
        QVERIFY(testCommands[1]->isEnabled());
        QVERIFY(interval->isEnabled());
    }

    void upAndDownKeysDictate()
    {
        open();
        // Row 1 is 大. Down dictates 我, the first Up 大 again and the second 的, which with this
        // click makes four spoken phrases.
        f->click(0, 1);
        QTest::keyClick(f->list(0), Qt::Key_Down);
        QCOMPARE(f->state.currentEntry, "我");
        QTest::keyClick(f->list(0), Qt::Key_Up);
        QTest::keyClick(f->list(0), Qt::Key_Up);
        QCOMPARE(f->state.currentEntry, "的");
        // At the top the key does nothing more.
        QTest::keyClick(f->list(0), Qt::Key_Up);
        QCOMPARE(f->platform.speech.spoken.size(), 4);
    }

    void speechFailureIsShownOnEveryClick()
    {
        open();
        // Switched off only after open(), which waits for the first tip to be spoken and would
        // fail without it.
        f->platform.speech.speechWorks = false;
        f->clickNumber(6727);
        f->clickNumber(6728);
        QCOMPARE(f->platform.prompterFake.informed, (QStringList{NoVoice, NoVoice}));
        // The dictation itself goes on without a voice: the labels and rows already show the
        // second item.
        QCOMPARE(f->pinyinLabels()[0]->text(), "dà");
        WordRow *words = f->row(QStringLiteral("words"));
        QCOMPARE(words->texts(), (QStringList{"○人", "伟○"}));
        QTest::mouseClick(words, Qt::LeftButton, {}, words->labelRect(0).center());
        // A click on a row label speaks too, so it reports the failure a third time.
        QCOMPARE(f->platform.prompterFake.informed.size(), 3);
    }

    void rowLabelsSpeakSearchAndScroll()
    {
        open();
        WordRow *words = f->row(QStringLiteral("words"));
        // before any dictation the captions are spoken and searched as they are.
        QTest::mouseClick(words, Qt::LeftButton, {}, words->labelRect(0).center());
        QCOMPARE(f->platform.speech.spoken, QStringList{"词组"});

        f->clickNumber(6728);
        f->platform.speech.spoken.clear();
        QTest::mouseClick(words, Qt::LeftButton, {}, words->labelRect(1).center());
        // The label shows 伟○, yet the full word is spoken; the search below uses the full word as
        // well.
        QCOMPARE(f->platform.speech.spoken, QStringList{"伟大"});
        QTest::mouseDClick(words, Qt::LeftButton, {}, words->labelRect(1).center());
        QCOMPARE(f->platform.desktopFake.opened.last(), "http://search.test/baidu?word=伟大&select=0&tn=");

        // Tiles search what they show: nothing while the entry is hidden.
        QTest::mouseClick(f->tiles()[0], Qt::LeftButton);
        QCOMPARE(f->platform.desktopFake.opened.last(), "http://search.test/baidu?word=&select=0&tn=");

        WordRow *idioms = f->row(QStringLiteral("idioms"));
        // Scrolling is measured against this starting position, so the test does not depend on its
        // actual value.
        const int origin = idioms->origin();
        f->scrollRightButton(QStringLiteral("idioms"))->click();
        f->scrollRightButton(QStringLiteral("idioms"))->click();
        // Each click moves one step that is converted to pixels by itself, so the converted step
        // is doubled rather than the twips.
        QCOMPARE(idioms->origin() - origin, 2 * Twips::toPixels(2925));
        f->scrollLeftButton(QStringLiteral("idioms"))->click();
        QCOMPARE(idioms->origin() - origin, Twips::toPixels(2925));
        f->clickNumber(6728);
        // A new dictation scrolls the row back, even when the same item is dictated again.
        QCOMPARE(idioms->origin(), origin);
    }

    void todaysReviewTakesTheBoxPlaceAndGivesItBack()
    {
        ScriptedSchedule schedule;
        // Set before open(), because the caption already gives the number of due characters when
        // the window comes up.
        f->state.reviewSchedule = &schedule;
        f->app.write(NewCharacterBox::FileName, QStringLiteral("1=大人|\r\n"));
        open();
        const DictationWindow &form = *f->form;
        const auto *caption = f->part<QLabel>(QStringLiteral("reviewCaption"));
        const auto *boxCaption = f->part<QLabel>(QStringLiteral("tierCaptions(13)"));
        QCOMPARE(caption->text(), QStringLiteral("今日待复习 2 个字"));

        QPushButton *review = f->part<ButtonBar>(QStringLiteral("buttonBar"))->buttonFor(Destination::Review);
        review->click();
        QCOMPARE(boxCaption->text(), QStringLiteral("今日复习"));
        QCOMPARE(review->text(), QStringLiteral("结束复习"));
        // The two due characters stand in the list that held one word, and moving to the box is
        // disabled while they do.
        QCOMPARE(f->list(TierBoard::BoxIndex)->model()->rowCount(), 2);
        QVERIFY(!f->button(QStringLiteral("moveToBoxButton"))->isEnabled());
        QCOMPARE(f->state.currentEntry, QStringLiteral("我")); // the first is dictated at once

        f->button(QStringLiteral("submitButton"))->click();
        // The preselected 会写 is reported to the schedule as true, and the caption drops from 2 to
        // 1.
        QCOMPARE(schedule.answers, (QList<std::pair<int, bool>>{{6727, true}}));
        QCOMPARE(caption->text(), QStringLiteral("今日待复习 1 个字"));

        // The same button ends the sitting, and the single word 大人 returns to the box.
        review->click();
        QCOMPARE(boxCaption->text(), QStringLiteral("生字框"));
        QCOMPARE(form.board().items(TierBoard::BoxIndex).size(), 1);
        QVERIFY(f->button(QStringLiteral("moveToBoxButton"))->isEnabled());
    }

    // In 今日复习 "删除生字" becomes "重置此字", which asks before the character starts afresh.
    void resettingInTheSittingAsksFirst()
    {
        ScriptedSchedule schedule;
        f->state.reviewSchedule = &schedule;
        open();
        f->part<ButtonBar>(QStringLiteral("buttonBar"))->buttonFor(Destination::Review)->click();
        QPushButton *reset = f->button(QStringLiteral("removeFromBoxButton"));
        QCOMPARE(reset->text(), QStringLiteral("重置此字"));
        const QString question = QStringLiteral("要把“我”的复习记录清除，当作新字重新学习吗？");

        // Queues a No for the first question; the second finds the queue empty and gets Yes.
        f->platform.prompterFake.answers.enqueue(false);
        reset->click();
        QCOMPARE(f->platform.prompterFake.asked, QStringList{question});
        QVERIFY(schedule.resets.isEmpty());

        reset->click(); // Yes
        QCOMPARE(f->platform.prompterFake.asked, (QStringList{question, question}));
        // Both questions were put as deletion questions, not as ordinary ones.
        QCOMPARE(f->platform.prompterFake.deletionQuestions, (QStringList{question, question}));
        // One entry after two clicks: the refused question changed nothing.
        QCOMPARE(schedule.resets, QList<int>{6727});
    }

private:
    // Files, settings and the schedule have to be in place before this call. It returns once the
    // first tip has been spoken and removed, so that tests can compare the whole speech list.
    void open()
    {
        f->open();
        // The first tip has been spoken.
        QTRY_COMPARE(f->platform.speech.spoken.size(), 1);
        f->platform.speech.spoken.clear();
    }

    // Owns the fixture, and with it the window, for one test; cleanup() destroys it before the
    // next init().
    std::unique_ptr<DictationWindowFixture> f;
};

// Creates the QApplication that the widgets, timers and simulated input need.
QTEST_MAIN(TestDictationWindow)
#include "tst_dictationwindow.moc"
