#include "frequencylists.h"
#include "rowentries.h"
#include "strokeboard.h"

#include <QtTest>

namespace {
// Line n holds a character of its own followed by "|" and a count.
QString numberedPxcp(int lines)
{
    QStringList text;
    for (int n = 0; n < lines; ++n)
        text.append(QString(QChar(0x4E00 + n)) + QStringLiteral("|7"));
    return text.join(QStringLiteral("\r\n"));
}

QString characterOf(int number)
{
    return QString(QChar(0x4E00 + number));
}
} // namespace

class TestBrowserRules : public QObject
{
    Q_OBJECT

private slots:
    void frequencyListsRunFromTheMostFrequentDown();
    void frequencyListsOfOddFiles_data();
    void frequencyListsOfOddFiles();
    void strokeListsStandInTwoRowsMeetingAtTheRight();
    void rowEntries();
};

void TestBrowserRules::frequencyListsRunFromTheMostFrequentDown()
{
    const QList<QStringList> lists = FrequencyLists::fromText(numberedPxcp(6730));
    QCOMPARE(lists.size(), 13);
    QCOMPARE(lists[0].size(), 730);
    QCOMPARE(lists[0].first(), characterOf(6729));
    QCOMPARE(lists[0].last(), characterOf(6000));
    for (int tier = 1; tier < 13; ++tier) {
        QCOMPARE(lists[tier].size(), 500);
        QCOMPARE(lists[tier].first(), characterOf(6499 - 500 * tier));
        QCOMPARE(lists[tier].last(), characterOf(6000 - 500 * tier));
    }
}

void TestBrowserRules::frequencyListsOfOddFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("sizes");   // of lists 0, 1 and 12
    QTest::addColumn<QStringList>("heads");  // of lists 0, 1 and 12

    const QString full = numberedPxcp(6730);
    QTest::newRow("final CR LF puts an empty entry at the head of the first list")
        << full + QStringLiteral("\r\n") << QList<int>{731, 500, 500}
        << QStringList{QString(), characterOf(5999), characterOf(499)};
    QTest::newRow("extra lines all go to the first list")
        << numberedPxcp(6800) << QList<int>{800, 500, 500}
        << QStringList{characterOf(6799), characterOf(5999), characterOf(499)};
    QTest::newRow("short file lists only the lines it has")
        << numberedPxcp(5600) << QList<int>{0, 100, 500}
        << QStringList{QString(), characterOf(5599), characterOf(499)};
    QTest::newRow("missing file leaves every list empty")
        << QString() << QList<int>{0, 0, 0} << QStringList{QString(), QString(), QString()};
}

void TestBrowserRules::frequencyListsOfOddFiles()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, sizes);
    QFETCH(QStringList, heads);
    const QList<QStringList> lists = FrequencyLists::fromText(text);
    const int checked[] = {0, 1, 12};
    for (int i = 0; i < 3; ++i) {
        const QStringList &list = lists[checked[i]];
        QCOMPARE(list.size(), sizes[i]);
        QCOMPARE(list.value(0), heads[i]);
    }
}

void TestBrowserRules::strokeListsStandInTwoRowsMeetingAtTheRight()
{
    using StrokeBoard::Cell;
    QCOMPARE(StrokeBoard::cellOf(0), (Cell{0, 0}));
    QCOMPARE(StrokeBoard::cellOf(12), (Cell{0, 12}));
    QCOMPARE(StrokeBoard::cellOf(13), (Cell{1, 12}));
    QCOMPARE(StrokeBoard::cellOf(25), (Cell{1, 0}));
}

void TestBrowserRules::rowEntries()
{
    const QString words = QStringLiteral("\r\n妈妈\r\n大人\r\n人口\r\n");
    QCOMPARE(RowEntries::of(words, QStringLiteral("妈")), (QStringList{QStringLiteral("妈妈"), QStringLiteral("妈妈")}));
    QCOMPARE(RowEntries::of(words, QStringLiteral("人")), (QStringList{QStringLiteral("大人"), QStringLiteral("人口")}));
    QVERIFY(RowEntries::of(words, QStringLiteral("我")).isEmpty());
    QVERIFY(RowEntries::of(QString(), QStringLiteral("我")).isEmpty());
}

QTEST_APPLESS_MAIN(TestBrowserRules)
#include "tst_browserrules.moc"
