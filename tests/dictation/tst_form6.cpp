/*
 * Checks the dialog that chooses which numbers go on a printed sheet. From a count and a start
 * number it works out the last number as start - count + 1, since numbers run downwards. The
 * summary label follows the text fields at once, while the shared DictationState receives the
 * rounded range only on confirmation.
 */
#include "dictationstate.h"
#include "form6.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestForm6 : public QObject
{
    Q_OBJECT
private slots:
    void summaryFollowsTheFields_data();
    void summaryFollowsTheFields();
    void confirmSetsTheRange_data();
    void confirmSetsTheRange();
    void closeBoxKeepsTheOldRange();
};

void TestForm6::summaryFollowsTheFields_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("summary");
    // 6729 - 20 + 1 = 6710.
    QTest::newRow("initial texts") << "20" << "6729" << "目前要打印的字从6729到6710";
    QTest::newRow("one") << "1" << "100" << "目前要打印的字从100到100";
    // The start is shown as typed, but only its leading 12 is used: 12 - 5 + 1 = 8.
    QTest::newRow("start shown as typed") << "5" << "12abc" << "目前要打印的字从12abc到8";
    // An empty start counts as 0, so the end is 0 - 20 + 1 = -19. The summary shows it without
    // complaint.
    QTest::newRow("empty start") << "20" << "" << "目前要打印的字从到-19";
    // The summary does not round: 10.5 - 2 + 1 = 9.5.
    QTest::newRow("fraction") << "2" << "10.5" << "目前要打印的字从10.5到9.5";
}

void TestForm6::summaryFollowsTheFields()
{
    QFETCH(QString, count);
    QFETCH(QString, start);
    QFETCH(QString, summary);
    DictationState state;
    Form6 form(state);
    // The label is filled in on opening, before any field has changed.
    QCOMPARE(form.Label3->text(), QStringLiteral("目前要打印的字从6729到6710"));

    form.Text1->setText(count);
    form.Text2->setText(start);

    QCOMPARE(form.Label3->text(), summary);
}

void TestForm6::confirmSetsTheRange_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("initial texts") << "20" << "6729" << 6729 << 6710;
    // Both ends are rounded separately, halves to even, so a count of 2 can shrink to a single
    // number.
    QTest::newRow("halves to even") << "2" << "10.5" << 10 << 10; // 9.5 -> 10
    // An empty count is 0, which puts the last number one above the first: 300 - 0 + 1 = 301. The
    // dialog accepts this.
    QTest::newRow("count of nothing") << "" << "300" << 300 << 301;
    // Numbers too large for the range are capped at 1000000000, at both ends alike.
    QTest::newRow("huge start") << "1" << "99999999999999" << 1000000000 << 1000000000;
}

void TestForm6::confirmSetsTheRange()
{
    QFETCH(QString, count);
    QFETCH(QString, start);
    QFETCH(int, first);
    QFETCH(int, last);
    DictationState state;
    Form6 form(state);
    QCOMPARE(form.windowTitle(), QStringLiteral("设置"));
    form.show();
    form.Text1->setText(count);
    form.Text2->setText(start);

    QTest::mouseClick(form.Command1, Qt::LeftButton);

    QVERIFY(!form.isVisible());
    QCOMPARE(state.PrintHao1, first);
    QCOMPARE(state.PrintHao2, last);
}

void TestForm6::closeBoxKeepsTheOldRange()
{
    DictationState state;
    // A range other than the initial texts would give, so an unwanted write on closing would show.
    state.PrintHao1 = 100;
    state.PrintHao2 = 90;
    Form6 form(state);
    form.show();
    form.Text1->setText(QStringLiteral("3"));

    form.close();

    QCOMPARE(state.PrintHao1, 100);
    QCOMPARE(state.PrintHao2, 90);
    // The window always opens with its initial texts.
    Form6 again(state);
    QCOMPARE(again.Text1->text(), QStringLiteral("20"));
    QCOMPARE(again.Text2->text(), QStringLiteral("6729"));
}

QTEST_MAIN(TestForm6)
#include "tst_form6.moc"
