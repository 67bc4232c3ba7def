// Readings of idiom texts: the context rules for polyphonic characters and the
// tone-marked reading of a whole text.
#include "contextreading.h"
#include "pinyindictionary.h"
#include "textreading.h"

#include <QtTest>

#include <climits>

// Checks readings at two levels. contextReading picks a reading for one character from its
// neighbours, as pinyin with a tone digit, and gives an empty text when no rule applies.
// textReading goes through a whole text, prefers such a context reading when the text is longer
// than one character, falls back on the dictionary, and writes tone marks. It puts a space after
// each character, even one without a reading.
class TestReadings : public QObject
{
    Q_OBJECT
private slots:
    void readingInContext_data()
    {
        QTest::addColumn<QString>("text");
        // Position of the character in the text, counted from 1.
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no rule names the character") << "大家好" << 1 << "";
        QTest::newRow("default reading whatever the context") << "行" << 1 << "xing2";
        QTest::newRow("default of 重") << "重要" << 1 << "zhong4";
        QTest::newRow("next overrides the default") << "重庆" << 1 << "chong2";
        QTest::newRow("previous overrides the default") << "重重" << 2 << "chong2";
        QTest::newRow("previous and next both needed") << "低见牛" << 2 << "xian4";
        QTest::newRow("previous without next") << "低见" << 2 << "";
        // The rule looks at two characters after 为. With 异客 it gives wei2; in the next row just 异
        // is left, so the default wei4 stands.
        QTest::newRow("next two") << "为异客" << 1 << "wei2";
        QTest::newRow("next two cut short at the end") << "为异" << 1 << "wei4";
        QTest::newRow("next with a space") << "行 行" << 1 << "hang2";
        QTest::newRow("previous two with a space") << "行 行" << 3 << "hang2";
        QTest::newRow("previous two") << "杨柳成行" << 4 << "hang2";
        // Only one character precedes 行 here, so a rule that needs two cannot apply and the
        // default remains.
        QTest::newRow("previous two reaching before the text") << "成行" << 2 << "xing2";
        QTest::newRow("和 after 暖 reads huo") << "暖和" << 2 << "huo";
        QTest::newRow("和 elsewhere has no rule") << "和平" << 1 << "";
        QTest::newRow("长 before 大") << "长大成人" << 1 << "zhang3";
        QTest::newRow("长 before 长到蓝") << "长长到蓝" << 1 << "zhang3";
        QTest::newRow("长 at the end") << "天长" << 2 << "";
        QTest::newRow("长 after 团 far enough in") << "一团长" << 3 << "zhang3";
        // The rule for 团, 消, 成 and 兄 before 长 asks for two characters before it.
        QTest::newRow("长 after 团 at position two") << "团长" << 2 << "";
        QTest::newRow("later rule overwrites: 乐 in 《乐》") << "《乐》" << 2 << "yue4";
        QTest::newRow("为 between 难 and 情") << "难为情" << 2 << "wei2";
        QTest::newRow("少 after 方 before 时") << "方少时" << 2 << "shao4";
    }

    void readingInContext()
    {
        QFETCH(QString, text);
        QFETCH(int, k);
        QFETCH(QString, expected);
        // k counts from 1 and at() from 0, hence k - 1.
        QCOMPARE(contextReading(text.at(k - 1), text, k), expected);
    }

    // A position outside the text has no neighbours: only the default reading.
    // (The overflow this once hit shows under the sanitizers of the fuzz build.)
    void positionOutsideTheTextGivesTheDefault()
    {
        // The text has two characters, so 0 and 4 lie just outside it and the other two are the
        // extremes of the type. The character is passed separately, so its default can still be
        // found: 行 has one, 长 has none.
        for (qsizetype k : {qsizetype(LLONG_MIN), qsizetype(0), qsizetype(4), qsizetype(LLONG_MAX)}) {
            QCOMPARE(contextReading(u'行', u"银行", k), QStringLiteral("xing2"));
            QCOMPARE(contextReading(u'长', u"长大", k), QString());
        }
    }

    void readingsOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // The dictionary below lists chang2 before zhang3, and a single character takes the first
        // line.
        QTest::newRow("one character, first dictionary line") << "长"
                                                              << "cháng ";
        QTest::newRow("长 before 大 reads zhǎng") << "长大成人"
                                                  << "zhǎng dà chéng rén ";
        // contextReading would give xing2 for a lone 行, but here the first dictionary line, hang2,
        // wins.
        QTest::newRow("one character never uses the rules") << "行"
                                                            << "háng ";
        // The rule for 和 after 暖 overrides he2 from the dictionary.
        QTest::newRow("context reading without tone digit stays unmarked") << "暖和"
                                                                           << "nuǎn huo ";
        QTest::newRow("neutral tone stays unmarked") << "的"
                                                     << "de ";
        // The letter and the question mark each leave one space, so the result is a space, cháng,
        // its own space and one more.
        QTest::newRow("ASCII and unknown characters keep their space") << "a长?"
                                                                       << " cháng  ";
        QTest::newRow("empty text") << ""
                                    << "";
    }

    void readingsOfText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const PinyinDictionary dictionary(
            QStringLiteral("长 chang2\r\n长 zhang3\r\n大 da4\r\n成 cheng2\r\n人 ren2\r\n行 hang2\r\n行 xing2\r\n"
                           "暖 nuan3\r\n和 he2\r\n的 de5\r\n"));
        QCOMPARE(textReading(text, dictionary), expected);
    }

    void emptyDictionaryReadsNothing()
    {
        // Before the dictation window has assembled the dictionary, even the
        // characters with default readings read empty.
        QCOMPARE(textReading(u"行长", PinyinDictionary()), QStringLiteral("  "));
    }
};

QTEST_APPLESS_MAIN(TestReadings)
#include "tst_readings.moc"
