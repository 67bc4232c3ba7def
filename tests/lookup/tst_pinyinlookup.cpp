/*
 * Checks how typed pinyin turns into a string of characters, or into a short message when nothing
 * fits. PinyinLookup is built from a table of readings and a string of characters, most frequent
 * first; the second decides both the order of a result and which characters may appear in it.
 * charactersByFrequency() makes such a string from an inventory, and the last test passes its
 * result on to a look-up. The tests need no application object.
 */
#include "characterinventory.h"
#include "inventoryorder.h"
#include "pinyinlookup.h"

#include <QTest>

// A small table and inventory: 中 and 重 share zhong, 长 has two readings, 绿 and
// 女 are read with ü, 了 has a neutral tone, and 钟 is not in the inventory.
class TestPinyinLookup : public QObject
{
    Q_OBJECT
private slots:
    // In these rows a message is expected exactly when no character is.
    void lookUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<bool>("explained");
        // 重 has no first tone and 钟, though read zhong1, is not in the inventory, so 中 stands
        // alone.
        QTest::newRow("tone digit") << QStringLiteral("zhong1") << QStringLiteral("中") << false;
        QTest::newRow("tone mark") << QStringLiteral("zhòng") << QStringLiteral("中重") << false;
        // The o is followed by a combining grave accent, and must match like the single letter ò
        // in the row before.
        QTest::newRow("tone mark, decomposed") << QStringLiteral("zho\u0300ng") << QStringLiteral("中重") << false;
        // 中 matches through both zhong1 and zhong4 but is listed once.
        QTest::newRow("no tone: every tone, most frequent first")
            << QStringLiteral("zhong") << QStringLiteral("中重") << false;
        QTest::newRow("capitals and spaces") << QStringLiteral(" Zhong1 ") << QStringLiteral("中") << false;
        QTest::newRow("second reading of a polyphone") << QStringLiteral("zhang3") << QStringLiteral("长") << false;
        QTest::newRow("first reading of a polyphone") << QStringLiteral("chang") << QStringLiteral("长") << false;
        // 路 is read lu4 and is absent from the result, which shows that v stands for ü and not for
        // u.
        QTest::newRow("v for ü") << QStringLiteral("lv4") << QStringLiteral("绿") << false;
        QTest::newRow("u: for ü") << QStringLiteral("nu:3") << QStringLiteral("女") << false;
        QTest::newRow("ü itself, marked") << QStringLiteral("lǜ") << QStringLiteral("绿") << false;
        // 女 is held only as nü3, so a plain u finds nothing and must be explained.
        QTest::newRow("u is not ü") << QStringLiteral("nu3") << QString() << true;
        QTest::newRow("neutral tone as 5") << QStringLiteral("le5") << QStringLiteral("了") << false;
        QTest::newRow("neutral tone as 0") << QStringLiteral("le0") << QStringLiteral("了") << false;
        // The table holds zhong in tones 1 and 4 only; a known syllable in another tone is not
        // answered with its neighbours.
        QTest::newRow("a syllable in no tone we hold") << QStringLiteral("zhong3") << QString() << true;
        QTest::newRow("Latin text that is no syllable") << QStringLiteral("hello") << QString() << true;
        QTest::newRow("digit in the middle") << QStringLiteral("zh1ong") << QString() << true;
        QTest::newRow("mark and digit both") << QStringLiteral("zhōng1") << QString() << true;
        QTest::newRow("mixed with Chinese") << QStringLiteral("zhong中") << QString() << true;
        QTest::newRow("two syllables") << QStringLiteral("zhong guo") << QString() << true;
        // 5000 letters, against the limit of 60 on the message below: the message cannot repeat
        // the whole input.
        QTest::newRow("very long") << QString(5000, u'a') << QString() << true;
        QTest::newRow("punctuation") << QStringLiteral("zh<o>ng") << QString() << true;
    }

    void lookUp()
    {
        QFETCH(QString, typed);
        QFETCH(QString, characters);
        QFETCH(bool, explained);
        // The readings of one character stand on separate lines. 的 is in the order without a
        // reading, 钟 has a reading but no place in the order, and neither turns up in a result.
        const PinyinLookup lookup(
            QStringLiteral("中 zhong1\r\n中 zhong4\r\n重 zhong4\r\n重 chong2\r\n长 chang2\r\n长 zhang3\r\n"
                           "绿 lü4\r\n绿 lu4\r\n女 nü3\r\n路 lu4\r\n了 le5\r\n了 liao3\r\n钟 zhong1\r\n"),
            QStringLiteral("的了中长重女绿路"));
        const PinyinLookup::Result result = lookup.lookUp(typed);
        QCOMPARE(result.characters, characters);
        // Holds in both directions: a failed look-up must say something, and a successful one must
        // say nothing.
        QCOMPARE(!result.message.isEmpty(), explained);
        QVERIFY(result.message.size() < 60);
    }

    // The rows agree with judging by the first character that is not a space: letters after 学 do
    // not make the text pinyin, and neither does a digit alone.
    void whatCountsAsPinyin_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pinyin");
        QTest::newRow("plain letters") << QStringLiteral("xue") << true;
        QTest::newRow("marked letter first") << QStringLiteral("ā") << true;
        QTest::newRow("after spaces") << QStringLiteral("  xue2") << true;
        QTest::newRow("a character") << QStringLiteral("学") << false;
        QTest::newRow("a character then letters") << QStringLiteral("学xue") << false;
        QTest::newRow("a digit") << QStringLiteral("2") << false;
        QTest::newRow("nothing") << QStringLiteral(" ") << false;
    }

    void whatCountsAsPinyin()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pinyin);
        QCOMPARE(PinyinLookup::isPinyin(typed), pinyin);
    }

    // The inventory's last line is its most frequent character; 人 stands twice
    // (and an empty line once) and is listed once, in its more frequent place.
    void characterListedTwiceKeepsItsMoreFrequentPlace()
    {
        // Read from the end: 大, 人, 壬, then 仁 past the empty line; the first 人 is dropped because
        // it was already met. The part after each bar does not reach the result.
        const QString byFrequency = charactersByFrequency(
            CharacterInventory::fromText(QStringLiteral("人|1\r\n仁|2\r\n\r\n壬|3\r\n人|4\r\n大|5")));
        QCOMPARE(byFrequency, QStringLiteral("大人壬仁"));
        const PinyinLookup lookup(QStringLiteral("人 ren2\r\n仁 ren2\r\n壬 ren2\r\n"), byFrequency);
        // 大 has no reading in this table and falls out, while the others keep their order.
        QCOMPARE(lookup.lookUp(QStringLiteral("ren2")).characters, QStringLiteral("人壬仁"));
    }
};

QTEST_APPLESS_MAIN(TestPinyinLookup)
#include "tst_pinyinlookup.moc"
