/*
 * Takes Form3 through dictating, revealing, the timers and the modes with simulated mouse and key
 * input. init() opens the form and empties the speech log before each test, so the checks see what
 * the test itself caused; tests that need other contents change the open form's board directly. A
 * number click sets the current entry and refills labels, rows and tiles, and the checks read
 * those public members together with what the fake platform recorded.
 */
#include "form3fixture.h"

#include "writinggrid.h"
#include "wordrow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString NoVoice = QStringLiteral("请安装中文语音库");

// Texts in index order, which for a word runs against reading order: tile 0 is the rightmost.
// While the entry is hidden, a tile gives an empty string.
QStringList tileTexts(const Form3 &form)
{
    QStringList texts;
    for (const CharacterTile *tile : form.Image1)
        texts.append(tile->text());
    return texts;
}
} // namespace

// Dictating an item, revealing it, the reveal delay and the modes, through the
// window's own controls.
class TestForm3Dictation : public QObject
{
    Q_OBJECT
private slots:
    // Opening here means that whatever the form needs at start-up has to be in place before open()
    // in this method. Without the wait the tip could be spoken in the middle of a test and spoil
    // its exact comparison of the log.
    void init()
    {
        f = std::make_unique<Form3Fixture>();
        f->open();
        // The pinyin dictionary is there, the first tip has been spoken.
        QTRY_COMPARE(f->platform.speech.spoken.size(), 1);
        f->platform.speech.spoken.clear();
    }
    void cleanup() { f.reset(); }

    void blackNumberShowsOnePinyinLabelAndSpeaksThePhrase()
    {
        Form3 &form = *f->form;
        f->clickNumber(6727); // 我
        QCOMPARE(f->state.CurrentEntry, "我");
        QCOMPARE(f->state.CurrentListIndex, 0);
        QCOMPARE(form.Label5.size(), 1);
        QCOMPARE(form.Label5[0]->text(), "wǒ");
        QCOMPARE(form.Label5[0]->font().pointSizeF(), 68.0);
        QVERIFY(form.Label13[0]->isHidden());
        QVERIFY(form.Command15->isVisibleTo(&form));
        // ○ stands for the character under dictation; a row without entries holds a single space,
        // and the tile is blank.
        QCOMPARE(form.Label1->texts(), QStringList{"○们"});
        QCOMPARE(form.Label6->texts(), QStringList{" "});
        QCOMPARE(tileTexts(form), QStringList{""});
        // The character, a phrase made from its first word, then the character again.
        QCOMPARE(f->platform.speech.spoken, QStringList{"我。我们的我"});
        QVERIFY(form.Frame5->isHidden());
        QVERIFY(form.Label9->isHidden());

        // clickNumber() made this the current item, so the double-click hits 我 again and acts as
        // the reveal gesture.
        QTest::mouseDClick(form.ListView1[0]->viewport(), Qt::LeftButton, {},
                           form.ListView1[0]->visualRect(form.ListView1[0]->currentIndex()).center());
        QCOMPARE(tileTexts(form), QStringList{"我"});
        QCOMPARE(form.Label1->texts(), QStringList{"我们"});
    }

    void sixLetterSyllableFitsItsLabel()
    {
        Form3 &form = *f->form;
        f->clickNumber(6721); // 床
        QLabel *pinyin = form.Label5[0];
        QCOMPARE(pinyin->text(), "chuáng");
        QVERIFY(pinyin->width() >= pinyin->fontMetrics().horizontalAdvance(pinyin->text()));
    }

    void polyphoneShowsEveryReadingWithItsHint()
    {
        Form3 &form = *f->form;
        f->clickNumber(6728); // 大
        QCOMPARE(form.Label5.size(), 2);
        QCOMPARE(form.Label5[0]->text(), "dà");
        QCOMPARE(form.Label5[1]->text(), "dài");
        QCOMPARE(form.Label5[1]->font().pointSizeF(), 55.0);
        // The second reading starts beyond the right edge of the first, and its hint is aligned
        // with it below, so a phrase stays with the pronunciation it belongs to.
        QVERIFY(form.Label5[1]->x() > form.Label5[0]->geometry().right());
        QCOMPARE(form.Label13[0]->text(), "如临○敌");
        QCOMPARE(form.Label13[1]->text(), "○夫");
        QVERIFY(form.Label13[0]->isVisible());
        QVERIFY(form.Label13[1]->isVisible());
        QCOMPARE(form.Label13[1]->x(), form.Label5[1]->x());
        QCOMPARE(form.Label5[0]->toolTip(), "如临大敌");
        QCOMPARE(form.Label5[1]->accessibleDescription(), "拼音");
        QVERIFY(!form.Command15->isVisibleTo(&form));
        QCOMPARE(form.Label1->texts(), (QStringList{"○人", "伟○"}));
        QCOMPARE(form.Label1->labelRect(1).left(), form.Label1->labelRect(0).right() + 1);
        QCOMPARE(f->platform.speech.spoken, QStringList{"大。大人的大"});

        f->revealByLeftKey(0);
        QCOMPARE(tileTexts(form), QStringList{"大"});
        QCOMPARE(form.Label13[0]->text(), "如临大敌");
        QCOMPARE(form.Label6->texts(), QStringList{"如临大敌"});

        // A plain character afterwards has one label again.
        f->clickNumber(6727);
        QCOMPARE(form.Label5.size(), 1);
        QVERIFY(form.Label13[0]->isHidden());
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
        Form3 &form = *f->form;
        // Put on the board of the open form, so nothing has to be written to a file first.
        // TierBoard::BoxIndex is the list reached as ListView1[13] further down.
        form.board().append(TierBoard::BoxIndex, BoardItem::Numbered("1", word));
        f->click(TierBoard::BoxIndex, 0);
        QCOMPARE(form.Image1.size(), 3);
        QCOMPARE(form.Label5.size(), 3);
        // The tiles grow leftwards: tile 2 is two widths left of tile 0, so 小学生 reads in the right
        // order on screen although tile 0 holds 生.
        QCOMPARE(form.Image1[2]->x(), form.Image1[0]->x() - 2 * form.Image1[0]->width());
        QCOMPARE(tileTexts(form), (QStringList{"", "", ""}));
        QCOMPARE(f->platform.speech.spoken, QStringList{spoken});

        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(form.ListView1[13], &space);
        QCOMPARE(tileTexts(form), revealedTiles);
        // The words row shows the word whether or not a line held it.
        QVERIFY(form.Label1->text(0).contains(word));

        // Dictating a tier item again leaves one tile.
        f->clickNumber(6727);
        QCOMPARE(form.Image1.size(), 1);
    }

    void characterTwiceInALineGivesTwoLabels()
    {
        Form3 &form = *f->form;
        f->clickNumber(6726); // 妈
        // One label for each place of the character in 妈妈, hence two equal labels, with both
        // places masked in each.
        QCOMPARE(form.Label1->texts(), (QStringList{"○○", "○○"}));
        f->revealByLeftKey(0);
        QCOMPARE(form.Label1->texts(), (QStringList{"妈妈", "妈妈"}));
        QCOMPARE(f->platform.speech.spoken, QStringList{"妈。妈妈的妈"});
    }

    void delayedRevealRestartsOnANewClickAndLeavesTheRows()
    {
        Form3 &form = *f->form;
        form.Option2[1]->click(); // 5 s
        f->clickNumber(6727);
        QVERIFY(form.Timer1.isActive());
        QTest::qWait(2000);
        f->clickNumber(6726);
        // Just restarted at 5 s, so more than 4 s must be left; a timer still counting from the
        // first click would have about 3 s.
        QVERIFY(form.Timer1.remainingTime() > 4000);
        // Past the first click's 5 s, before the second's.
        QTest::qWait(3500);
        QCOMPARE(tileTexts(form), QStringList{""});
        // Due 5 s after the second click, that is about 1.5 s after the wait above.
        QTRY_COMPARE_WITH_TIMEOUT(tileTexts(form), QStringList{"妈"}, 3000);
        QCOMPARE(form.Label1->texts(), (QStringList{"○○", "○○"}));
        QVERIFY(!form.Timer1.isActive());

        form.Option2[3]->click();
        f->clickNumber(6727);
        QVERIFY(!form.Timer1.isActive());
    }

    void autoModeMovesDownAndPassesOverGreen()
    {
        Form3 &form = *f->form;
        // The first list begins with 6729, so row 2 is 6729 - 2 = 6727.
        form.board().setMark(0, 2, MarkGreen); // 我
        f->click(0, 0);
        form.Text2->setText(QStringLiteral("0.3"));
        form.Option3[2]->click();
        QCOMPARE(f->platform.prompterFake.informed,
                 QStringList{"在下面的列表框里先点击一个汉字，然后软件会按照设定的时间自动听写下一个汉字。"});
        QVERIFY(form.Text2->isEnabled());
        QVERIFY(!form.Command2->isEnabled());
        form.ListView1[0]->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(form.board().selectedRow(0), 1, 2000);
        // From 大 the next tick reaches 我, which is green and passed over at once.
        QTRY_COMPARE_WITH_TIMEOUT(form.board().selectedRow(0), 3, 2000);
        QCOMPARE(f->state.CurrentEntry, "妈");

        // An empty interval stops the timer at once. The 700 ms that follow cover two ticks of 0.3
        // s, so a move would show.
        form.Text2->clear();
        QVERIFY(!form.Timer4.isActive());
        QTest::qWait(700);
        QCOMPARE(form.board().selectedRow(0), 3);

        form.Option3[1]->click();
        for (QPushButton *b : {form.Command2, form.Command7, form.Command17})
            QVERIFY(b->isEnabled());
        // Command7 and Text2 stay enabled on the return to the first mode, while Command2 and
        // Command17 are disabled again.
        form.Option3[0]->click();
        QVERIFY(!form.Command2->isEnabled());
        QVERIFY(!form.Command17->isEnabled());
        QVERIFY(form.Command7->isEnabled());
        QVERIFY(form.Text2->isEnabled());
    }

    void upAndDownKeysDictate()
    {
        Form3 &form = *f->form;
        // Starts at 大, row 1: Down gives 我, two Ups give 的. With the click that makes four
        // dictations, and the Up at the top adds no fifth.
        f->click(0, 1);
        QTest::keyClick(form.ListView1[0], Qt::Key_Down);
        QCOMPARE(f->state.CurrentEntry, "我");
        QTest::keyClick(form.ListView1[0], Qt::Key_Up);
        QTest::keyClick(form.ListView1[0], Qt::Key_Up);
        QCOMPARE(f->state.CurrentEntry, "的");
        // At the top the key does nothing more.
        QTest::keyClick(form.ListView1[0], Qt::Key_Up);
        QCOMPARE(f->platform.speech.spoken.size(), 4);
    }

    void speechFailureIsShownOnEveryClick()
    {
        Form3 &form = *f->form;
        f->platform.speech.speechWorks = false;
        f->clickNumber(6727);
        f->clickNumber(6728);
        QCOMPARE(f->platform.prompterFake.informed, (QStringList{NoVoice, NoVoice}));
        // The failed speech is reported for both clicks, and the contents still move on to 大.
        QCOMPARE(form.Label5[0]->text(), "dà");
        QCOMPARE(form.Label1->texts(), (QStringList{"○人", "伟○"}));
        // A row label speaks through the same voice, so its failure is reported as well.
        QTest::mouseClick(form.Label1, Qt::LeftButton, {}, form.Label1->labelRect(0).center());
        QCOMPARE(f->platform.prompterFake.informed.size(), 3);
    }

    void rowLabelsSpeakSearchAndScroll()
    {
        Form3 &form = *f->form;
        // Before any dictation the captions are spoken and searched as they are.
        QTest::mouseClick(form.Label1, Qt::LeftButton, {}, form.Label1->labelRect(0).center());
        QCOMPARE(f->platform.speech.spoken, QStringList{"词组"});

        f->clickNumber(6728);
        // The dictation's own phrase is dropped so that the label's word is compared alone.
        f->platform.speech.spoken.clear();
        QTest::mouseClick(form.Label1, Qt::LeftButton, {}, form.Label1->labelRect(1).center());
        QCOMPARE(f->platform.speech.spoken, QStringList{"伟大"});
        // The search takes the whole word 伟大, not the masked text the label shows.
        QTest::mouseDClick(form.Label1, Qt::LeftButton, {}, form.Label1->labelRect(1).center());
        QCOMPARE(f->platform.desktopFake.opened.last(),
                 "http://search.test/baidu?word=伟大&select=0&tn=");

        // Tiles search what they show: nothing while the entry is hidden.
        QTest::mouseClick(form.Image1[0], Qt::LeftButton);
        QCOMPARE(f->platform.desktopFake.opened.last(), "http://search.test/baidu?word=&select=0&tn=");

        const int origin = form.Label6->origin();
        form.Command12->click();
        form.Command12->click();
        QCOMPARE(form.Label6->origin() - origin, 2 * Twips::ToPixels(2925));
        form.Command13->click();
        QCOMPARE(form.Label6->origin() - origin, Twips::ToPixels(2925));
        // A fresh dictation resets the scroll position, even for the character already shown.
        f->clickNumber(6728);
        QCOMPARE(form.Label6->origin(), origin);
    }

private:
    std::unique_ptr<Form3Fixture> f;
};

QTEST_MAIN(TestForm3Dictation)
#include "tst_form3dictation.moc"
