#include "lexicon.h"

#include <QtTest>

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
        const QList<Hit> hits = entriesContaining(text, QStringLiteral("大"));
        QCOMPARE(hits, (QList<Hit>{{3, "大人"}, {8, "伟大"}}));
    }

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
        QCOMPARE(entriesContaining(QStringLiteral("aaa"), QStringLiteral("aa")).size(), 2);
    }

    void firstAndLastLinesWithoutBreaks()
    {
        const QString text = QStringLiteral("大人\r\n伟大");
        const QList<Hit> hits = entriesContaining(text, QStringLiteral("大"));
        QCOMPARE(hits, (QList<Hit>{{1, "大人"}, {6, "伟大"}}));
    }

    void limitAndNothingFound()
    {
        const QString text = QStringLiteral("\r\n大人\r\n伟大\r\n大小\r\n大家\r\n");
        QCOMPARE(entriesContaining(text, QStringLiteral("大"), 3).size(), 3);
        QVERIFY(entriesContaining(text, QStringLiteral("龘")).isEmpty());
        QVERIFY(entriesContaining(text, QString()).isEmpty());
        QVERIFY(entriesContaining(QString(), QStringLiteral("大")).isEmpty());
    }

    void entryAroundAPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        QTest::newRow("first character of text") << 1 << "一二";
        QTest::newRow("inside first line") << 2 << "一二";
        QTest::newRow("start of second line") << 5 << "三四五";
        QTest::newRow("end of last line") << 12 << "六七";
    }
    void entryAroundAPosition()
    {
        QFETCH(int, position);
        QFETCH(QString, entry);
        const QString text = QStringLiteral("一二\r\n三四五\r\n六七");
        QCOMPARE(entryAround(text, position), entry);
    }
};

QTEST_GUILESS_MAIN(TestLexicon)
#include "tst_lexicon.moc"
