/*
 * Drives the test options dialog through its controls and compares the options it reports. Tier
 * and green choices apply as soon as they are clicked, but the count is taken over only when OK
 * accepts it. A refused count leads to a message through the prompter, and the window stays open.
 * FakePrompter records these messages, so no real message box interrupts the run.
 */
#include "childnamed.h"
#include "fakeplatform.h"
#include "testoptionsdialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// The tier number is part of the object name, for example tierOptions(5).
QRadioButton *tierOption(const QWidget &form, int tier)
{
    return childNamed<QRadioButton>(form, QStringLiteral("tierOptions(%1)").arg(tier));
}
} // namespace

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
    FakePrompter prompter;
    TestOptionsDialog form(40, prompter);

    QCOMPARE(form.windowTitle(), QStringLiteral("测试选项"));
    QVERIFY(tierOption(form, 0)->isChecked());
    QCOMPARE(tierOption(form, 12)->text(), QStringLiteral("最生僻4-500字"));
    QVERIFY(childNamed<QCheckBox>(form, QStringLiteral("leaveOutGreenCheck"))->isChecked());
    // The edit shows 25 although the dialog was given 40. The typed text and the count in force
    // are separate until OK is clicked.
    QCOMPARE(childNamed<QLineEdit>(form, QStringLiteral("countEdit"))->text(), QStringLiteral("25"));
    // Opening starts from tier 0 without green characters, and the last count.
    QCOMPARE(form.options(), (TestPick::Options{0, 40, false}));
}

void TestTestOptionsDialog::choicesTakeEffectAtOnce()
{
    FakePrompter prompter;
    TestOptionsDialog form(0, prompter);
    form.show();

    tierOption(form, 5)->click();
    QCOMPARE(form.options().tier, 5);
    auto *leaveOutGreen = childNamed<QCheckBox>(form, QStringLiteral("leaveOutGreenCheck"));
    // The box means the opposite of the option: checked leaves green out. It starts checked, so
    // the first click unchecks it and includeGreen becomes true.
    leaveOutGreen->click();
    QCOMPARE(form.options().includeGreen, true);
    leaveOutGreen->click();
    QCOMPARE(form.options().includeGreen, false);
}

void TestTestOptionsDialog::countIsCheckedAndRounded_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("testNum"); // -1: refused
    // Both limits belong to the allowed range of 10 to 100.
    QTest::newRow("lowest") << "10" << 10;
    QTest::newRow("highest") << "100" << 100;
    QTest::newRow("below") << "9" << -1;
    QTest::newRow("above") << "101" << -1;
    // The limit is checked before rounding; 100.4 would otherwise become 100 and pass.
    QTest::newRow("just above after rounding down") << "100.4" << -1;
    // Halves go to the even neighbour, so 25.5 gives 26 and 24.5 gives 24. Rounding halves up
    // would give 25 for the second.
    QTest::newRow("half up to even") << "25.5" << 26;
    QTest::newRow("half down to even") << "24.5" << 24;
    // Text after a leading number is ignored, but text without one is refused like the empty
    // field.
    QTest::newRow("leading number") << "30个" << 30;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("not a number") << "abc" << -1;
}

void TestTestOptionsDialog::countIsCheckedAndRounded()
{
    QFETCH(QString, typed);
    QFETCH(int, testNum);
    FakePrompter prompter;
    // The initial count of 0 cannot be confirmed by typing, so a count still at 0 proves that a
    // refused entry was not stored.
    TestOptionsDialog form(0, prompter);
    form.show();
    childNamed<QLineEdit>(form, QStringLiteral("countEdit"))->setText(typed);

    QTest::mouseClick(childNamed<QPushButton>(form, QStringLiteral("okButton")), Qt::LeftButton);

    if (testNum < 0) {
        // Comparing the whole list also ensures that the message appears exactly once.
        QCOMPARE(prompter.informed, QStringList{QStringLiteral("请填入10-100之间的数字")});
        QVERIFY(form.isVisible());
        QCOMPARE(form.options().count, 0);
    } else {
        QVERIFY(prompter.informed.isEmpty());
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.options().count, testNum);
    }
}

void TestTestOptionsDialog::closeBoxKeepsTheCount()
{
    FakePrompter prompter;
    TestOptionsDialog form(0, prompter);
    form.show();
    tierOption(form, 3)->click();
    childNamed<QLineEdit>(form, QStringLiteral("countEdit"))->setText(QStringLiteral("50"));

    form.close();

    // The 50 was typed but not confirmed, so it is dropped.
    QCOMPARE(form.options().count, 0);
    QCOMPARE(form.options().tier, 3); // the tier chosen so far stays in force
}

QTEST_MAIN(TestTestOptionsDialog)
#include "tst_testoptionsdialog.moc"
