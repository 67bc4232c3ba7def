/*
 * Checks the dialog that sets up a test: it writes the chosen tier and the treatment of green
 * characters to a shared DictationState at once, but the count only on confirmation. Each test
 * builds a fresh state and a fake prompter, opens Form5 on them, works its controls and reads the
 * state back. A refused count shows up in the prompter's list of messages.
 */
#include "dictationstate.h"
#include "fakeplatform.h"
#include "form5.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestForm5 : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheInitialChoices();
    void choicesTakeEffectAtOnce();
    void countIsCheckedAndRounded_data();
    void countIsCheckedAndRounded();
    void closeBoxKeepsTheCount();
};

void TestForm5::opensWithTheInitialChoices()
{
    DictationState state;
    // Values other than the initial ones, so that a reset can be told from a field left alone.
    state.TestList = 7;
    state.GreenSelect = true;
    state.TestNum = 40;
    FakePrompter prompter;
    Form5 form(state, prompter);

    QCOMPARE(form.windowTitle(), QStringLiteral("测试选项"));
    QVERIFY(form.Option1[0]->isChecked());
    QCOMPARE(form.Option1[12]->text(), QStringLiteral("最生僻4-500字"));
    QVERIFY(form.Check1->isChecked());
    QCOMPARE(form.Text1->text(), QStringLiteral("25"));
    // Opening resets the tier and the green choice, never the count.
    QCOMPARE(state.TestList, 0);
    QCOMPARE(state.GreenSelect, false);
    QCOMPARE(state.TestNum, 40);
}

void TestForm5::choicesTakeEffectAtOnce()
{
    DictationState state;
    FakePrompter prompter;
    Form5 form(state, prompter);
    form.show();

    form.Option1[5]->click();
    QCOMPARE(state.TestList, 5);
    // The flag is the opposite of the box: Check1 starts checked with GreenSelect false, and
    // unchecking it sets the flag.
    form.Check1->click();
    QCOMPARE(state.GreenSelect, true);
    form.Check1->click();
    QCOMPARE(state.GreenSelect, false);
}

// The leading number of the text is taken, checked against 10 to 100 and only then rounded, halves
// to the even neighbour. So 100.4 is refused although it would round to 100, while 25.5 gives 26
// and 24.5 gives 24.
void TestForm5::countIsCheckedAndRounded_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("testNum"); // -1: refused
    QTest::newRow("lowest") << "10" << 10;
    QTest::newRow("highest") << "100" << 100;
    QTest::newRow("below") << "9" << -1;
    QTest::newRow("above") << "101" << -1;
    QTest::newRow("just above after rounding down") << "100.4" << -1;
    QTest::newRow("half up to even") << "25.5" << 26;
    QTest::newRow("half down to even") << "24.5" << 24;
    QTest::newRow("leading number") << "30个" << 30;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("not a number") << "abc" << -1;
}

void TestForm5::countIsCheckedAndRounded()
{
    QFETCH(QString, typed);
    QFETCH(int, testNum);
    DictationState state;
    FakePrompter prompter;
    Form5 form(state, prompter);
    form.show();
    form.Text1->setText(typed);

    QTest::mouseClick(form.Command1, Qt::LeftButton);

    // A refusal keeps the dialog open for another try and leaves the count at its initial 0.
    if (testNum < 0) {
        QCOMPARE(prompter.informed, QStringList{QStringLiteral("请填入10-100之间的数字")});
        QVERIFY(form.isVisible());
        QCOMPARE(state.TestNum, 0);
    } else {
        QVERIFY(prompter.informed.isEmpty());
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(state.TestNum, testNum);
    }
}

void TestForm5::closeBoxKeepsTheCount()
{
    DictationState state;
    FakePrompter prompter;
    Form5 form(state, prompter);
    form.show();
    form.Option1[3]->click();
    form.Text1->setText(QStringLiteral("50"));

    form.close();

    // The typed 50 was not confirmed. The pick that follows the dialog therefore works with the
    // earlier count, here 0.
    QCOMPARE(state.TestNum, 0);
    QCOMPARE(state.TestList, 3); // the tier chosen so far stays in force
}

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
