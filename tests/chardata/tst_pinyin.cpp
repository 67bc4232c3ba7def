/*
 * Checks the conversion between pinyin with tone digits and with tone marks in both directions,
 * the lookup of a character's pinyin, and the readings of characters that have several. The
 * lookups run first on short tables written out in the tests, which pin down the parsing rules,
 * and then on the built-in tables, which must be present. A slot ending in _data supplies rows,
 * and QtTest runs the slot of the same name once for each of them.
 */
#include "pinyindictionary.h"
#include "polyphonetable.h"
#include "tonemarks.h"

#include <QtTest>

class TestPinyin : public QObject
{
    Q_OBJECT
private slots:
    void toneMarks_data()
    {
        // Names and types of the columns must agree with the QFETCH calls in toneMarks(), which
        // are matched at run time.
        QTest::addColumn<QString>("digitForm");
        QTest::addColumn<QString>("marked");
        QTest::newRow("a wins") << "zhuang1"
                                << "zhuāng";
        QTest::newRow("o before e") << "wo3"
                                    << "wǒ";
        QTest::newRow("e") << "xue2"
                           << "xué";
        // Of "ui" and "iu" the second vowel takes the mark, so no fixed order of i and u would
        // satisfy both this row and the next.
        QTest::newRow("ui marks i") << "gui4"
                                    << "guì";
        QTest::newRow("iu marks u") << "jiu3"
                                    << "jiǔ";
        // The tone mark joins the dots instead of replacing them: "lü4" becomes "lǜ", not "lù".
        QTest::newRow("ü") << "lü4"
                           << "lǜ";
        QTest::newRow("üe marks e") << "lüe4"
                                    << "lüè";
        // Tone 5 loses its digit and gets no mark.
        QTest::newRow("neutral") << "de5"
                                 << "de";
        QTest::newRow("no digit") << "de"
                                  << "de";
        QTest::newRow("empty") << ""
                               << "";
    }
    void toneMarks()
    {
        QFETCH(QString, digitForm);
        QFETCH(QString, marked);
        QCOMPARE(toneMarked(digitForm), marked);
    }

    void toneDigitFormOfMarkedPinyin_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("digitForm");
        QTest::newRow("first tone") << "zhōng"
                                    << "zhong1";
        QTest::newRow("ü fourth") << "lǜ"
                                  << "lü4";
        // The way back is not exact for the neutral tone: "de5" becomes "de", and "de" stays "de",
        // since nothing in the marked form tells of the 5.
        QTest::newRow("neutral has no digit") << "de"
                                              << "de";
        QTest::newRow("empty") << ""
                               << "";
    }
    void toneDigitFormOfMarkedPinyin()
    {
        QFETCH(QString, marked);
        QFETCH(QString, digitForm);
        QCOMPARE(toneDigitForm(marked), digitForm);
    }

    void firstLineOfACharacterCounts()
    {
        // The three lines of 大 are apart, with other characters between them, so the first must
        // win over the whole text: da4 stays, dai4 and tai4 are passed over.
        const PinyinDictionary dictionary(
            QStringLiteral("禬 gui4\r\n大 da4\r\n中 zhong1\r\n大 dai4\r\n的 de5\r\n大 tai4\r\n"));
        QCOMPARE(dictionary.pinyinOf(QStringLiteral("大")), QStringLiteral("dà"));
        QCOMPARE(dictionary.pinyinOf(QStringLiteral("中")), QStringLiteral("zhōng"));
        QCOMPARE(dictionary.pinyinOf(QStringLiteral("的")), QStringLiteral("de"));
        // syllableOf() keeps the digit form of the table, where pinyinOf() returns the marked one.
        QCOMPARE(dictionary.syllableOf(QStringLiteral("中")), QStringLiteral("zhong1"));
        // A character without a line gives an empty text. Qt compares null and empty strings as
        // equal, so either passes.
        QCOMPARE(dictionary.pinyinOf(QStringLiteral("肀")), QString());
        QCOMPARE(dictionary.pinyinOf(QString()), QString());
    }

    void emptyBeforeAssembly()
    {
        const PinyinDictionary dictionary;
        QCOMPARE(dictionary.pinyinOf(QStringLiteral("中")), QString());
    }

    void builtInDictionary_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("pinyin");
        // The last row expects no pinyin: the built-in dictionary is known to lack 肀.
        const QList<QPair<QString, QString>> rows = {
            {"中", "zhōng"}, {"我", "wǒ"}, {"学", "xué"}, {"贵", "guì"}, {"水", "shuǐ"}, {"九", "jiǔ"}, {"六", "liù"},
            {"绿", "lǜ"},    {"女", "nǚ"}, {"略", "lüè"}, {"的", "de"},  {"大", "dà"},   {"肀", ""},
        };
        for (const auto &[c, p] : rows)
            QTest::newRow(qPrintable(c)) << c << p;
    }
    void builtInDictionary()
    {
        // Static, so that the dictionary is built once and not again for each of the 13 rows.
        static const PinyinDictionary dictionary = PinyinDictionary::builtIn();
        // The tables are committed: a missing or unreadable resource is a fault.
        QVERIFY2(!dictionary.isEmpty(), "the built-in pinyin dictionary is missing");
        QFETCH(QString, character);
        QFETCH(QString, pinyin);
        QCOMPARE(dictionary.pinyinOf(character), pinyin);
    }

    void polyphoneReadings()
    {
        // A line holds the character, its readings and its example words, paired by position: for
        // 大 the first reading dà goes with 如临大敌, the second, dài, with 大夫.
        const PolyphoneTable table(
            QStringLiteral("[大](dà dài){如临大敌 大夫}\r\n[的](de dí dì){美丽的 的确 众矢之的}\r\n"));
        using R = PolyphoneTable::Reading;
        QCOMPARE(table.readings(QStringLiteral("大")), (QList<R>{{"dà", "如临大敌"}, {"dài", "大夫"}}));
        QCOMPARE(table.readings(QStringLiteral("的")),
                 (QList<R>{{"de", "美丽的"}, {"dí", "的确"}, {"dì", "众矢之的"}}));
        // An unknown character gives an empty list, and isPolyphone() then says no.
        QVERIFY(table.readings(QStringLiteral("我")).isEmpty());
        QVERIFY(table.isPolyphone(QStringLiteral("的")));
        QVERIFY(!table.isPolyphone(QStringLiteral("我")));
        QVERIFY(!table.isPolyphone(QString()));
    }

    void builtInPolyphoneTable()
    {
        const PolyphoneTable table = PolyphoneTable::builtIn();
        // Checked first because a missing table would otherwise show up below only as readings
        // that differ.
        QVERIFY2(!table.text().isEmpty(), "the built-in polyphone table is missing");
        using R = PolyphoneTable::Reading;
        QCOMPARE(table.readings(QStringLiteral("大")), (QList<R>{{"dà", "大家"}, {"dài", "大夫"}}));
        QCOMPARE(table.readings(QStringLiteral("的")), (QList<R>{{"de", "的话"}, {"dí", "的确"}, {"dì", "众矢之的"}}));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPinyin)
#include "tst_pinyin.moc"
