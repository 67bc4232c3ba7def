/*
 * Checks how a print sheet is built, from single lines up to a whole HTML page. Character numbers
 * come either from a range clipped to the inventory or from the blue items of one tier; each
 * character then becomes a line with its number, reading and words, in which a circle hides the
 * character. The last test runs the range path end to end on the fixture inventory, where number n
 * is the character U+4E00 + n.
 */
#include "pinyindictionary.h"
#include "printsheet.h"
#include "tst_recordfixture.h"

#include <QtTest>

class TestPrintSheet : public QObject
{
    Q_OBJECT
private slots:
    void lineParts_data();
    void lineParts();
    void pageNamesItsEncoding();
    void rangeIsClippedToTheInventory_data();
    void rangeIsClippedToTheInventory();
    void testSheetListsTheBlueItemsOfTheTestTier();
    void defaultRangePage();
};

void TestPrintSheet::lineParts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QString>("hiddenWords");
    QTest::addColumn<QString>("line");
    QTest::newRow("three words") << 6728 << "dà"
                                 << "○人&nbsp; 伟○&nbsp; ○小"
                                 << "6728&nbsp; dà&nbsp; ○人&nbsp; 伟○&nbsp; ○小<br>";
    // An empty part keeps its separator, so the line still ends in a space before the break tag.
    QTest::newRow("no word holds it") << 5 << "yī"
                                      << ""
                                      << "5&nbsp; yī&nbsp; <br>";
    QTest::newRow("no reading") << 0 << ""
                                << "○"
                                << "0&nbsp; &nbsp; ○<br>";
    // Escaping has to spare the &nbsp; separators between the hidden words while it converts angle
    // brackets and a lone ampersand. Escaping the joined text as a whole would turn the separators
    // into visible text.
    QTest::newRow("markup in a word is escaped") << 7 << "a"
                                                 << "<b>○</b>&nbsp; &"
                                                 << "7&nbsp; a&nbsp; &lt;b&gt;○&lt;/b&gt;&nbsp; &amp;<br>";
}

void TestPrintSheet::lineParts()
{
    QFETCH(int, number);
    QFETCH(QString, pinyin);
    QFETCH(QString, hiddenWords);
    QFETCH(QString, line);
    QCOMPARE(PrintSheet::line(number, pinyin, hiddenWords), line);
}

void TestPrintSheet::pageNamesItsEncoding()
{
    // Lines are joined with nothing between them, because each one brings its own <br>.
    const QString page = PrintSheet::page({QStringLiteral("1<br>"), QStringLiteral("0<br>")});
    QCOMPARE(page,
             QStringLiteral("<html><head><meta charset=\"gbk\"></head><body><font size=5>"
                            "1<br>0<br></font></body></html>"));
    // No lines still give a complete page with an empty body.
    QVERIFY(PrintSheet::page({}).endsWith(QStringLiteral("<font size=5></font></body></html>")));
}

void TestPrintSheet::rangeIsClippedToTheInventory_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("numbers");
    QList<int> top20;
    for (int n = 6729; n >= 6710; --n)
        top20.append(n);
    QTest::newRow("default range") << 6729 << 6710 << top20;
    QTest::newRow("one") << 42 << 42 << QList<int>{42};
    // A range of 0 to 0 is not empty: it names the one character with number 0.
    QTest::newRow("never confirmed") << 0 << 0 << QList<int>{0};
    // Numbers run downwards, so a first number below the last one gives nothing instead of being
    // swapped.
    QTest::newRow("reversed") << 3 << 5 << QList<int>{};
    // Clipping moves only the end that lies outside: 7000 becomes 6729, the highest number, and
    // 6727 stays.
    QTest::newRow("above the top") << 7000 << 6727 << QList<int>{6729, 6728, 6727};
    QTest::newRow("below zero") << 1 << -4 << QList<int>{1, 0};
    QTest::newRow("wholly outside") << -2 << -9 << QList<int>{};
}

void TestPrintSheet::rangeIsClippedToTheInventory()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<int>, numbers);
    QCOMPARE(PrintSheet::rangeNumbers(first, last), numbers);
}

void TestPrintSheet::testSheetListsTheBlueItemsOfTheTestTier()
{
    TierBoard board;
    fillFixtureBoard(board);
    // Rows are marked out of order on purpose; the sheet must follow the list order, row 2 before
    // row 5.
    board.setMark(3, 5, MarkBlue);
    board.setMark(3, 2, MarkBlue);
    board.setMark(3, 3, MarkGreen);
    board.setMark(0, 0, MarkBlue); // left from a test on another tier

    const QList<PrintSheet::SheetCharacter> sheet = PrintSheet::testSheetCharacters(board, 3);

    // Tier 3 starts at 4999, after 730 items in tier 0 and 500 each in tiers 1 and 2. Row 2 is
    // therefore 4997 and row 5 is 4994. The green row 3 is left out.
    QCOMPARE(sheet,
             (QList<PrintSheet::SheetCharacter>{{4997, fixtureCharacter(4997)}, {4994, fixtureCharacter(4994)}}));
    QVERIFY(PrintSheet::testSheetCharacters(board, 5).isEmpty());
}

void TestPrintSheet::defaultRangePage()
{
    const QString top = fixtureCharacter(6729);
    const QString second = fixtureCharacter(6728);
    const PinyinDictionary pinyin(top + QStringLiteral(" yi1\r\n") + second + QStringLiteral(" ding1\r\n"));
    // The top character stands first in one word and last in the other, so the circle is checked
    // in both places. The second character occurs in neither word.
    const QString words = QStringLiteral("\r\n") + top + QStringLiteral("人\r\n大") + top + QStringLiteral("\r\n");
    const PrintSheet::Range range = PrintSheet::rangeFromFields(QStringLiteral("20"), QStringLiteral("6729"));

    const QString page = PrintSheet::pageFor(
        PrintSheet::rangeSheetCharacters(fixtureInventory(), range.first, range.last), pinyin, words);

    const QString opening = QStringLiteral("<html><head><meta charset=\"gbk\"></head><body><font size=5>");
    const QString closing = QStringLiteral("</font></body></html>");
    QVERIFY(page.startsWith(opening));
    QVERIFY(page.endsWith(closing));
    // Cuts the page down to the lines between opening and closing. The last line also ends in a
    // break tag, so the split leaves an empty part that has to be skipped.
    const QStringList lines = page.mid(opening.size(), page.size() - opening.size() - closing.size())
                                  .split(QStringLiteral("<br>"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines[0], QStringLiteral("6729&nbsp; yī&nbsp; ○人&nbsp; 大○"));
    QCOMPARE(lines[1], QStringLiteral("6728&nbsp; dīng&nbsp; "));
    // Number 6710 has neither a reading in this dictionary nor a word, yet it still gets its line.
    QCOMPARE(lines[19], QStringLiteral("6710&nbsp; &nbsp; "));
    QVERIFY(!page.contains(top)); // the character itself is never written
}

QTEST_GUILESS_MAIN(TestPrintSheet)
#include "tst_printsheet.moc"
