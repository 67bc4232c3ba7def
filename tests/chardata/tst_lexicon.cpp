/*
 * Checks the search in word lists where each line is one entry. entriesContaining gives a Hit for
 * each place the term is found, with its position counted from 1 and the whole line around it;
 * entryAround finds the line for a position alone. Short literals pin down exact positions and
 * line ends, and one test runs on the shipped word file.
 */
#include "gbk.h"
#include "lexicon.h"

#include <QtTest>

#include <climits>

using Lexicon::entriesContaining;
using Lexicon::entryAround;
using Lexicon::Hit;

class TestLexicon : public QObject
{
    Q_OBJECT
private slots:
    void entriesInTextOrder()
    {
        const QString text = QStringLiteral("\r\n大人\r\n伟大\r\n小孩\r\n");
        // Line breaks count as positions: CR LF takes 1 and 2, 大人 is 3 and 4, the next CR LF 5 and
        // 6, and 伟大 is 7 and 8, so its 大 is at 8.
        const QList<Hit> hits = entriesContaining(text, QStringLiteral("大"));
        QCOMPARE(hits, (QList<Hit>{{3, "大人"}, {8, "伟大"}}));
    }

    // Hits are counted by occurrence, so one entry can appear in the result under several
    // positions.
    void termTwiceInOneEntryGivesItTwice()
    {
        const QString text = QStringLiteral("\r\n妈妈\r\n");
        const QList<Hit> hits = entriesContaining(text, QStringLiteral("妈"));
        QCOMPARE(hits, (QList<Hit>{{3, "妈妈"}, {4, "妈妈"}}));
    }

    void overlappingOccurrencesAreEachFound()
    {
        const QString text = QStringLiteral("\r\n学习学习\r\n");
        QCOMPARE(entriesContaining(text, QStringLiteral("学习")).size(), 2);
        // After a hit the search moves on by one character, not by the length of the term, so aa
        // is found in aaa at 1 and at 2.
        QCOMPARE(entriesContaining(QStringLiteral("aaa"), QStringLiteral("aa")).size(), 2);
    }

    // The start and the end of the text bound an entry just as a break does.
    void firstAndLastLinesWithoutBreaks()
    {
        const QString text = QStringLiteral("大人\r\n伟大");
        const QList<Hit> hits = entriesContaining(text, QStringLiteral("大"));
        QCOMPARE(hits, (QList<Hit>{{1, "大人"}, {6, "伟大"}}));
    }

    void limitAndNothingFound()
    {
        const QString text = QStringLiteral("\r\n大人\r\n伟大\r\n大小\r\n大家\r\n");
        // Four entries match, so it is the third argument that cuts the list to 3.
        QCOMPARE(entriesContaining(text, QStringLiteral("大"), 3).size(), 3);
        QVERIFY(entriesContaining(text, QStringLiteral("龘")).isEmpty());
        // An empty term would match at each position; it gives no hits instead.
        QVERIFY(entriesContaining(text, QString()).isEmpty());
        QVERIFY(entriesContaining(QString(), QStringLiteral("大")).isEmpty());
    }

    void linesEndedByLfOrLoneCr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << "\n大人\n伟大\n小孩\n";
        QTest::newRow("lone CR") << "\r大人\r伟大\r小孩\r";
        QTest::newRow("mixed") << "\r\n大人\n伟大\r小孩\r\n";
    }
    void linesEndedByLfOrLoneCr()
    {
        QFETCH(QString, text);
        const QList<Hit> hits = entriesContaining(text, QStringLiteral("大"));
        QCOMPARE(hits.size(), 2);
        QCOMPARE(hits[0].entry, QStringLiteral("大人"));
        QCOMPARE(hits[1].entry, QStringLiteral("伟大"));
    }

    // The whole shipped 2.txt saved with LF: each hit is its own short line, never
    // the whole file.
    void shippedWordsSavedWithLfGiveTheSameEntries()
    {
        // QJ_DATA_DIR has to be a string literal, as it is joined to the slash while compiling.
        QFile file(QStringLiteral(QJ_DATA_DIR "/") + Lexicon::WordsFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString crLf = decodeGbk(file.readAll());
        const QString lf = QString(crLf).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Shows that the file did hold CR LF; otherwise both searches would run on the same text.
        QVERIFY(lf.size() < crLf.size());
        const QList<Hit> expected = entriesContaining(crLf, QStringLiteral("大"));
        // Two empty lists would agree as well, so a good number of hits is required first.
        QVERIFY(expected.size() > 100);
        const QList<Hit> hits = entriesContaining(lf, QStringLiteral("大"));
        QCOMPARE(hits.size(), expected.size());
        // Only the entries are compared: with LF each break before a hit is one character shorter,
        // so the positions differ.
        for (qsizetype i = 0; i < hits.size(); ++i)
            QCOMPARE(hits[i].entry, expected[i].entry);
    }

    void entryAroundAPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        // 一二 is at 1 and 2, CR at 3, LF at 4, 三四五 at 5 to 7, CR LF at 8 and 9, and 六七 at 10 and
        // 11. Position 12 is thus one past the last character and still belongs to the last line.
        QTest::newRow("first character of text") << 1 << "一二";
        QTest::newRow("inside first line") << 2 << "一二";
        QTest::newRow("start of second line") << 5 << "三四五";
        QTest::newRow("end of last line") << 12 << "六七";
        QTest::newRow("CR ends the line before") << 3 << "一二";
        QTest::newRow("LF of a CR LF opens the line after") << 4 << "三四五";
        QTest::newRow("before the text: the first line") << int(INT_MIN) << "一二";
        QTest::newRow("past the text: the last line") << int(INT_MAX) << "六七";
    }
    void entryAroundAPosition()
    {
        QFETCH(int, position);
        QFETCH(QString, entry);
        const QString text = QStringLiteral("一二\r\n三四五\r\n六七");
        QCOMPARE(entryAround(text, position), entry);
    }

    void entryAroundTakesAnyPosition()
    {
        const QString text = QStringLiteral("ab\r\ncd");
        // Subtracting 1 to get an index would overflow at LLONG_MIN, so the position must be
        // brought into range before such arithmetic.
        QCOMPARE(entryAround(text, LLONG_MIN), QStringLiteral("ab"));
        QCOMPARE(entryAround(text, LLONG_MAX), QStringLiteral("cd"));
        QCOMPARE(entryAround(QString(), 1), QString());
        // A term that starts with a line break finds the entry it leads into.
        QCOMPARE(entriesContaining(text, QStringLiteral("\ncd")), (QList<Hit>{{4, "cd"}}));
    }
};

QTEST_GUILESS_MAIN(TestLexicon)
#include "tst_lexicon.moc"
