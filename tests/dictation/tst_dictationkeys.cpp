// The dictation window's keys wherever the focus is: Down dictates the next
// character and Left shows it, as the window's help says, and a key pressed
// without reading never deletes marks or the box.
#include "dictationwindowfixture.h"
#include "newcharacterbox.h"

#include <QLineEdit>
#include <QRadioButton>

class TestDictationKeys : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<DictationWindowFixture> f;

private slots:
    void init() { f = std::make_unique<DictationWindowFixture>(); }
    void cleanup() { f.reset(); }

    void downAndLeftDictateWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name :
             {"submitButton", "clearRedButton", "clearGreenButton", "printRangeButton", "markOptions(0)",
              "markOptions(1)", "revealDelayOptions(3)", "modeOptions(0)", "modeOptions(1)", "moveToBoxButton",
              "removeFromBoxButton", "clearBoxButton", "lookupButton"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void downAndLeftDictateWhereverTheFocusIs()
    {
        QFETCH(QString, control);
        f->app.write(Record::FileName, DictationWindowFixture::recordMarking({{6725, MarkRed}}));
        f->open();
        f->click(0, 0); // 的
        QWidget *focused = f->part<QWidget>(control);
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);

        QTest::keyClick(focused, Qt::Key_Down);
        QCOMPARE(f->state.currentEntry, QStringLiteral("大"));
        QTest::keyClick(focused, Qt::Key_Down);
        QCOMPARE(f->state.currentEntry, QStringLiteral("我"));
        QCOMPARE(f->tileTexts(), QStringList{QString()});
        QTest::keyClick(focused, Qt::Key_Left);
        QCOMPARE(f->tileTexts(), QStringList{QStringLiteral("我")});
        // The focus stayed, so Space after the keys asks nothing.
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(f->platform.prompterFake.asked.isEmpty());
        QCOMPARE(f->markOf(6725), MarkRed);
    }

    // A text field keeps its arrows for the text.
    void aTextFieldKeepsItsArrows()
    {
        f->open();
        f->click(0, 0);
        auto *lookup = f->part<QLineEdit>(QStringLiteral("lookupEdit"));
        lookup->setText(QStringLiteral("ab"));
        lookup->setFocus();
        QTest::keyClick(lookup, Qt::Key_Left);
        QCOMPARE(lookup->cursorPosition(), 1);
        QTest::keyClick(lookup, Qt::Key_Down);
        QCOMPARE(f->state.currentEntry, QStringLiteral("的"));
        QCOMPARE(f->tileTexts(), QStringList{QString()});
    }

    // Each of these asks with 否 as the default button (the prompter's
    // confirmDeletion) and keeps everything when the answer is No.
    void deletionsAskBeforeTheyDelete_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::newRow("删红") << "clearRedButton" << Record::ClearRedQuestion;
        QTest::newRow("删绿") << "clearGreenButton" << Record::ClearGreenQuestion;
        QTest::newRow("删蓝") << "clearBlueButton" << Record::ClearBlueQuestion;
        QTest::newRow("清空生字") << "clearBoxButton" << NewCharacterBox::ClearQuestion;
    }

    void deletionsAskBeforeTheyDelete()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        f->app.write(Record::FileName,
                     DictationWindowFixture::recordMarking({{6729, MarkRed}, {6728, MarkGreen}, {6727, MarkBlue}}));
        f->app.write(NewCharacterBox::FileName, QStringLiteral("1=大人|\r\n"));
        f->open();
        f->part<QRadioButton>(QStringLiteral("modeOptions(1)"))->click(); // 删蓝 works in test mode
        const QString before = f->form->recordDigits();
        QPushButton *command = f->button(button);
        command->setFocus();
        f->platform.prompterFake.answers.enqueue(false);
        QTest::keyClick(command, Qt::Key_Space);
        QCOMPARE(f->platform.prompterFake.deletionQuestions, QStringList{question});
        QCOMPARE(f->form->recordDigits(), before);
        QCOMPARE(f->form->board().items(TierBoard::BoxIndex).size(), 1);

        QTest::keyClick(command, Qt::Key_Space); // Yes
        QVERIFY(f->form->recordDigits() != before || f->form->board().items(TierBoard::BoxIndex).isEmpty());
    }
};

QTEST_MAIN(TestDictationKeys)
#include "tst_dictationkeys.moc"
