// The idiom list of the chain window: entries and keys from 成语.txt, and the
// search marks.
#include "idiomlist.h"
#include "lexicon.h"
#include "tempappdir.h"

#include <QtTest>

using Mark = IdiomList::Mark;

// Feeds short texts to IdiomList::fromText() and checks the entries, their keys, the lookup by
// first character and the marks set by a search. Keys come from line numbers in the text, while
// lookups return positions in the list, so the two differ once blank lines are skipped.
class TestIdiomList : public QObject
{
    Q_OBJECT
private slots:
    void entriesKeepTheirLineNumbers()
    {
        const IdiomList list = IdiomList::fromText(u"\r\n一心一意\r\n\r\n三心二意\r\n意气风发\r\n");
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).key, QStringLiteral("k1"));
        QCOMPARE(list.at(0).text, QStringLiteral("一心一意"));
        QCOMPARE(list.at(1).key, QStringLiteral("k3"));
        QCOMPARE(list.at(2).key, QStringLiteral("k4"));
        for (const IdiomList::Entry &entry : list.entries())
            QCOMPARE(entry.mark, Mark::Black);
    }

    void anyLineEndSplitsTheFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << "\n一心一意\n\n三心二意\n意气风发\n";
        QTest::newRow("lone CR") << "\r一心一意\r\r三心二意\r意气风发\r";
    }
    void anyLineEndSplitsTheFile()
    {
        QFETCH(QString, text);
        const IdiomList list = IdiomList::fromText(text);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(1).key, QStringLiteral("k3"));
        QCOMPARE(list.at(2).text, QStringLiteral("意气风发"));
    }

    void firstLineIsSkippedEvenWhenNotEmpty()
    {
        // The last line counts even without a line end.
        const IdiomList list = IdiomList::fromText(u"一心一意\r\n三心二意");
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).text, QStringLiteral("三心二意"));
    }

    void indexByFirstCharacterInListOrder()
    {
        const IdiomList list = IdiomList::fromText(u"\r\n意气风发\r\n一心一意\r\n意在言外\r\n意气风发\r\n");
        // Positions, not keys, and a repeated idiom is kept as an entry of its own.
        QCOMPARE(list.startingWith(u'意'), (QList<qsizetype>{0, 2, 3}));
        QCOMPARE(list.startingWith(u'一'), (QList<qsizetype>{1}));
        QVERIFY(list.startingWith(u'三').isEmpty());
    }

    void missingFileGivesEmptyList()
    {
        TempAppDir dir;
        QVERIFY(IdiomList::fromText(Lexicon::Texts::read(dir.dir()).idioms).isEmpty());
        dir.write(QStringLiteral("成语.txt"), QStringLiteral("\r\n画蛇添足\r\n"));
        QCOMPARE(IdiomList::fromText(Lexicon::Texts::read(dir.dir()).idioms).at(0).text, QStringLiteral("画蛇添足"));
    }

    void markMatchesCountsAndResetsEarlierMarks()
    {
        IdiomList list = IdiomList::fromText(u"\r\n一心一意\r\n三心二意\r\n心花怒放\r\n画蛇添足\r\n意气风发\r\n");
        // Counts entries, not occurrences: rows 0, 1 and 4 contain 意.
        QCOMPARE(list.markMatches(u"意"), 3);
        // 心 is in rows 0, 1 and 2, so row 4, red from the search before, must turn black again.
        QCOMPARE(list.markMatches(u"心"), 3);
        const QList<Mark> expected = {Mark::Red, Mark::Red, Mark::Red, Mark::Black, Mark::Black};
        for (qsizetype i = 0; i < list.size(); ++i)
            QCOMPARE(list.at(i).mark, expected[i]);

        // A search without matches clears the old marks too.
        QCOMPARE(list.markMatches(u"龙"), 0);
        for (const IdiomList::Entry &entry : list.entries())
            QCOMPARE(entry.mark, Mark::Black);
    }

    void markMatchesIsCaseSensitive()
    {
        IdiomList list = IdiomList::fromText(u"\r\nA计划\r\na计划\r\n");
        QCOMPARE(list.markMatches(u"A"), 1);
        QCOMPARE(list.at(1).mark, Mark::Black);
    }
};

QTEST_APPLESS_MAIN(TestIdiomList)
#include "tst_idiomlist.moc"
