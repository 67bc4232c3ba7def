/*
 * Drives the print range dialog through its edits, summary label and OK button, then reads back
 * what it shows and the range it holds. Typing changes only the summary; OK stores the range and
 * hides the window, while closing leaves the earlier range in force. Qt Test runs a test once for
 * each row of the function with the same name plus _data, and QFETCH picks the columns by name.
 */
#include "childnamed.h"
#include "printrangedialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
QLineEdit *countEdit(const QWidget &form)
{
    return childNamed<QLineEdit>(form, QStringLiteral("countEdit"));
}

QLineEdit *startEdit(const QWidget &form)
{
    return childNamed<QLineEdit>(form, QStringLiteral("startEdit"));
}
} // namespace

class TestPrintRangeDialog : public QObject
{
    Q_OBJECT
private slots:
    void summaryFollowsTheFields_data();
    void summaryFollowsTheFields();
    void confirmSetsTheRange_data();
    void confirmSetsTheRange();
    void closeBoxKeepsTheOldRange();
};

void TestPrintRangeDialog::summaryFollowsTheFields_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("summary");
    // The second number is start - count + 1, since the count includes the start: 6729 - 20 + 1 =
    // 6710.
    QTest::newRow("initial texts") << "20"
                                   << "6729"
                                   << "目前要打印的字从6729到6710";
    QTest::newRow("one") << "1"
                         << "100"
                         << "目前要打印的字从100到100";
    // The first number repeats the text as typed, but the sum uses its leading number: 12 - 5 + 1
    // = 8.
    QTest::newRow("start shown as typed") << "5"
                                          << "12abc"
                                          << "目前要打印的字从12abc到8";
    // An empty start counts as 0 in the sum, so the end is 0 - 20 + 1 = -19. The summary shows it
    // unclipped.
    QTest::newRow("empty start") << "20"
                                 << ""
                                 << "目前要打印的字从到-19";
    // The summary does not round: 10.5 - 2 + 1 = 9.5. Rounding happens on confirming.
    QTest::newRow("fraction") << "2"
                              << "10.5"
                              << "目前要打印的字从10.5到9.5";
}

void TestPrintRangeDialog::summaryFollowsTheFields()
{
    QFETCH(QString, count);
    QFETCH(QString, start);
    QFETCH(QString, summary);
    PrintRangeDialog form({});
    const auto *summaryLabel = childNamed<QLabel>(form, QStringLiteral("summaryLabel"));
    // The label must be right before any edit, so the constructor has to fill it without waiting
    // for a text change.
    QCOMPARE(summaryLabel->text(), QStringLiteral("目前要打印的字从6729到6710"));

    countEdit(form)->setText(count);
    startEdit(form)->setText(start);

    QCOMPARE(summaryLabel->text(), summary);
}

void TestPrintRangeDialog::confirmSetsTheRange_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("initial texts") << "20"
                                   << "6729" << 6729 << 6710;
    // Rounding comes after the subtraction. Rounding the start first would give 10 - 2 + 1 = 9 for
    // the last number instead of 10.
    QTest::newRow("halves to even") << "2"
                                    << "10.5" << 10 << 10; // 9.5 -> 10
    // An empty count is 0, so the last number, 300 - 0 + 1 = 301, lies above the first. The dialog
    // stores such a reversed range as it is.
    QTest::newRow("count of nothing") << ""
                                      << "300" << 300 << 301;
    // Both ends are capped at 1000000000, which fits an int; the typed value would not.
    QTest::newRow("huge start") << "1"
                                << "99999999999999" << 1000000000 << 1000000000;
}

void TestPrintRangeDialog::confirmSetsTheRange()
{
    QFETCH(QString, count);
    QFETCH(QString, start);
    QFETCH(int, first);
    QFETCH(int, last);
    PrintRangeDialog form({});
    QCOMPARE(form.windowTitle(), QStringLiteral("设置"));
    form.show();
    countEdit(form)->setText(count);
    startEdit(form)->setText(start);

    QTest::mouseClick(childNamed<QPushButton>(form, QStringLiteral("okButton")), Qt::LeftButton);

    QVERIFY(!form.isVisible());
    QCOMPARE(form.range(), (PrintSheet::Range{first, last}));
}

void TestPrintRangeDialog::closeBoxKeepsTheOldRange()
{
    const PrintSheet::Range before{100, 90};
    PrintRangeDialog form(before);
    form.show();
    // Makes the fields differ from the stored range, so the comparison after closing would notice
    // if the edit had been taken over.
    countEdit(form)->setText(QStringLiteral("3"));

    form.close();

    QCOMPARE(form.range(), before);
    // The window always opens with its initial texts.
    PrintRangeDialog again(before);
    QCOMPARE(countEdit(again)->text(), QStringLiteral("20"));
    QCOMPARE(startEdit(again)->text(), QStringLiteral("6729"));
}

QTEST_MAIN(TestPrintRangeDialog)
#include "tst_printrangedialog.moc"
