/*
 * Checks the browsers' rules as plain functions from input to result, with no window involved:
 * cutting the frequency file into lists, placing the stroke lists on the board, finding the
 * entries for a character, and wording the stroke data notice. The frequency tests build their
 * input with numberedPxcp and translate a line number back into its character with characterOf, so
 * both must count from the same code point. Tests with a matching _data function run once for each
 * row it adds, fetching the columns by name.
 */
#include "frequencylists.h"
#include "rowentries.h"
#include "strokeboard.h"
#include "strokedatanotice.h"

#include <QtTest>

namespace {
// Line n holds a character of its own followed by "|" and a count.
QString numberedPxcp(int lines)
{
    // Characters run upward from U+4E00, one to a line, so an entry in a list tells which line it
    // came from. The join puts CR LF between lines and none after the last, which leaves the final
    // line end to the test that wants one.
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
    void strokeDataNoticeSaysWhichFileAndWhatIsWrong_data();
    void strokeDataNoticeSaysWhichFileAndWhatIsWrong();
};

void TestBrowserRules::frequencyListsRunFromTheMostFrequentDown()
{
    // The file rises in frequency, so the lists are cut from its end: the last 730 lines go to
    // list 0 and 500 go to each of the other twelve, 730 + 12 * 500 = 6730.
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
    QTest::addColumn<QList<int>>("sizes"); // of lists 0, 1 and 12
    QTest::addColumn<QStringList>("heads"); // of lists 0, 1 and 12

    const QString full = numberedPxcp(6730);
    // Text after the final CR LF counts as one more, empty line. Being last in the file it comes
    // first in list 0, giving 731 entries, and the other lists do not shift.
    QTest::newRow("final CR LF puts an empty entry at the head of the first list")
        << full + QStringLiteral("\r\n") << QList<int>{731, 500, 500}
        << QStringList{QString(), characterOf(5999), characterOf(499)};
    QTest::newRow("extra lines all go to the first list")
        << numberedPxcp(6800) << QList<int>{800, 500, 500}
        << QStringList{characterOf(6799), characterOf(5999), characterOf(499)};
    QTest::newRow("short file lists only the lines it has")
        << numberedPxcp(5600) << QList<int>{0, 100, 500} << QStringList{QString(), characterOf(5599), characterOf(499)};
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
        // For an empty list value(0) gives an empty string instead of asserting. An empty first
        // entry looks the same here, so the size check above tells the two apart.
        QCOMPARE(list.value(0), heads[i]);
    }
}

void TestBrowserRules::strokeListsStandInTwoRowsMeetingAtTheRight()
{
    using StrokeBoard::Cell;
    // The upper row fills left to right with 0 to 12 and the lower row right to left with 13 to
    // 25, so a lower column is 25 minus the index. The extra parentheses keep the macro from
    // splitting Cell at its comma.
    QCOMPARE(StrokeBoard::cellOf(0), (Cell{0, 0}));
    QCOMPARE(StrokeBoard::cellOf(12), (Cell{0, 12}));
    QCOMPARE(StrokeBoard::cellOf(13), (Cell{1, 12}));
    QCOMPARE(StrokeBoard::cellOf(25), (Cell{1, 0}));
}

void TestBrowserRules::rowEntries()
{
    const QString words = QStringLiteral("\r\n妈妈\r\n大人\r\n人口\r\n");
    // An entry is listed once for each occurrence of the character, so 妈妈 comes twice for 妈.
    QCOMPARE(RowEntries::of(words, QStringLiteral("妈")),
             (QStringList{QStringLiteral("妈妈"), QStringLiteral("妈妈")}));
    QCOMPARE(RowEntries::of(words, QStringLiteral("人")),
             (QStringList{QStringLiteral("大人"), QStringLiteral("人口")}));
    QVERIFY(RowEntries::of(words, QStringLiteral("我")).isEmpty());
    QVERIFY(RowEntries::of(QString(), QStringLiteral("我")).isEmpty());
}

void TestBrowserRules::strokeDataNoticeSaysWhichFileAndWhatIsWrong_data()
{
    using Problem = StrokeDataFile::Status::Problem;
    // The enum value travels through the table as an int and is cast back in the test.
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("unreadable");
    QTest::addColumn<QString>("notice"); // empty: nothing to say
    const QString file = QStringLiteral("笔顺数据文件 /opt/qj/strokes.dat ");
    const QString remedy = QStringLiteral("重新安装青简可以修好。");
    QTest::newRow("sound") << int(Problem::None) << QString() << QString();
    QTest::newRow("missing") << int(Problem::Missing) << QString()
                             << file + QStringLiteral("找不到或打不开，所以没有笔顺动画和写字板。") + remedy;
    QTest::newRow("another file") << int(Problem::NotStrokeData) << QString()
                                  << file + QStringLiteral("已损坏（不是笔顺数据），所以没有笔顺动画和写字板。")
            + remedy;
    QTest::newRow("cut in the index") << int(Problem::Truncated) << QString()
                                      << file
            + QStringLiteral("不完整（文件后面一部分缺了），所以没有笔顺动画和写字板。") + remedy;
    // When the damaged characters are known, the notice counts and names them instead of saying
    // that the whole feature is gone.
    QTest::newRow("cut in the records")
        << int(Problem::Truncated) << QStringLiteral("二三")
        << file
            + QStringLiteral(
                "不完整（文件后面一部分缺了），有 2 个字的笔顺读不出来（二、三），这些字没有笔顺动画和写字板。")
            + remedy;
    // A damaged file may lose thousands: twenty are named.
    QString many;
    QStringList named;
    for (int i = 0; i < 25; ++i) {
        many += characterOf(i);
        if (i < 20)
            named.append(characterOf(i));
    }
    QTest::newRow("many damaged records") << int(Problem::BadRecords) << many
                                          << file + QStringLiteral("有损坏：有 25 个字的笔顺读不出来（")
            + named.join(QStringLiteral("、")) + QStringLiteral("等），这些字没有笔顺动画和写字板。") + remedy;
}

void TestBrowserRules::strokeDataNoticeSaysWhichFileAndWhatIsWrong()
{
    QFETCH(int, problem);
    QFETCH(QString, unreadable);
    QFETCH(QString, notice);
    const StrokeDataFile::Status status{StrokeDataFile::Status::Problem(problem), unreadable};
    QCOMPARE(strokeDataNotice(status, QStringLiteral("/opt/qj/strokes.dat")), notice);
}

// No application object is created, so tests added here cannot make widgets.
QTEST_APPLESS_MAIN(TestBrowserRules)
#include "tst_browserrules.moc"
