#include "dictationstate.h"
#include "fakeplatform.h"
#include "testoptionsdialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestTestOptionsDialog : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheInitialChoices();
    void choicesTakeEffectAtOnce();
    void countIsCheckedAndRounded_data();
    void countIsCheckedAndRounded();
    void closeBoxKeepsTheCount();
};

void TestTestOptionsDialog::opensWithTheInitialChoices()
{
    DictationState state;
    state.testTier = 7;
    state.skipKnown = true;
    state.testCount = 40;
    FakePrompter prompter;
    TestOptionsDialog form(state, prompter);

    QCOMPARE(form.windowTitle(), QStringLiteral("测试选项"));
    QVERIFY(form.tierOptions[0]->isChecked());
    QCOMPARE(form.tierOptions[12]->text(), QStringLiteral("最生僻4-500字"));
    QVERIFY(form.skipKnownCheck->isChecked());
    QCOMPARE(form.countEdit->text(), QStringLiteral("25"));
    // Opening resets the tier and the green choice, never the count.
    QCOMPARE(state.testTier, 0);
    QCOMPARE(state.skipKnown, false);
    QCOMPARE(state.testCount, 40);
}

void TestTestOptionsDialog::choicesTakeEffectAtOnce()
{
    DictationState state;
    FakePrompter prompter;
    TestOptionsDialog form(state, prompter);
    form.show();

    form.tierOptions[5]->click();
    QCOMPARE(state.testTier, 5);
    form.skipKnownCheck->click();
    QCOMPARE(state.skipKnown, true);
    form.skipKnownCheck->click();
    QCOMPARE(state.skipKnown, false);
}

void TestTestOptionsDialog::countIsCheckedAndRounded_data()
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

void TestTestOptionsDialog::countIsCheckedAndRounded()
{
    QFETCH(QString, typed);
    QFETCH(int, testNum);
    DictationState state;
    FakePrompter prompter;
    TestOptionsDialog form(state, prompter);
    form.show();
    form.countEdit->setText(typed);

    QTest::mouseClick(form.okButton, Qt::LeftButton);

    if (testNum < 0) {
        QCOMPARE(prompter.informed, QStringList{QStringLiteral("请填入10-100之间的数字")});
        QVERIFY(form.isVisible());
        QCOMPARE(state.testCount, 0);
    } else {
        QVERIFY(prompter.informed.isEmpty());
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(state.testCount, testNum);
    }
}

void TestTestOptionsDialog::closeBoxKeepsTheCount()
{
    DictationState state;
    FakePrompter prompter;
    TestOptionsDialog form(state, prompter);
    form.show();
    form.tierOptions[3]->click();
    form.countEdit->setText(QStringLiteral("50"));

    form.close();

    QCOMPARE(state.testCount, 0);
    QCOMPARE(state.testTier, 3); // the tier chosen so far stays in force
}

QTEST_MAIN(TestTestOptionsDialog)
#include "tst_testoptionsdialog.moc"
