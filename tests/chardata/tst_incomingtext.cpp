/*
 * Checks that damaged text is made visible: half a surrogate pair in a string and a broken
 * sequence in GBK bytes each become U+FFFD. replaceLoneSurrogates is tested on strings, decodeGbk
 * on raw bytes, and encodeGbk by decoding its output again.
 */
#include "gbk.h"
#include "incomingtext.h"

#include <QtTest>

namespace {
// Adds the unit as a QChar, because an escape in a C++ literal cannot name a lone surrogate.
QString withChar(const char16_t *before, char16_t unit, const char16_t *after)
{
    return QString::fromUtf16(before) + QChar(unit) + QString::fromUtf16(after);
}
} // namespace

class TestIncomingText : public QObject
{
    Q_OBJECT
private slots:
    void loneSurrogatesBecomeReplacementCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wellFormed");
        // U+20000 is D840 DC00 in UTF-16, so the lone units below are the two halves of this pair.
        const QString pair = QString::fromUtf16(u"\U00020000");
        QTest::newRow("plain text is kept") << QStringLiteral("春天") << QStringLiteral("春天");
        QTest::newRow("a pair is kept") << "a" + pair + "b"
                                        << "a" + pair + "b";
        QTest::newRow("lone high before a character") << withChar(u"", 0xD840, u"|春") << QStringLiteral("\uFFFD|春");
        QTest::newRow("lone high at the end") << withChar(u"春", 0xD840, u"") << QStringLiteral("春\uFFFD");
        QTest::newRow("lone low") << withChar(u"a", 0xDC00, u"b") << QStringLiteral("a\uFFFDb");
        QTest::newRow("low before high") << withChar(u"", 0xDC00, u"") + QChar(0xD840)
                                         << QStringLiteral("\uFFFD\uFFFD");
        // The units are D840 D840 DC00: the first has no low half right after it, while the second
        // must still find its partner.
        QTest::newRow("high, then a pair") << withChar(u"", 0xD840, u"") + pair << "\uFFFD" + pair;
    }
    void loneSurrogatesBecomeReplacementCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, wellFormed);
        QCOMPARE(replaceLoneSurrogates(text), wellFormed);
    }

    // What cannot be read is shown, so that the next save does not lose it unseen.
    void decodingKeepsACutOffSequence_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole two-byte character") << QByteArray("ab\xB5\xC4") << QStringLiteral("ab的");
        QTest::newRow("cut-off two-byte character") << QByteArray("ab\xB5") << QStringLiteral("ab\uFFFD");
        // Three bytes of one unfinished character give one U+FFFD, not three.
        QTest::newRow("cut-off four-byte character, 3 of 4") << QByteArray("\x81\x30\x81") << QStringLiteral("\uFFFD");
        QTest::newRow("cut-off four-byte character, 2 of 4") << QByteArray("a\x81\x30") << QStringLiteral("a\uFFFD");
        // In GB18030 these bytes count 5 * 12600 + 2 * 1260 + 10 + 6 = 65536 places from U+10000,
        // which is U+20000.
        QTest::newRow("whole four-byte character")
            << QByteArray("\x95\x32\x82\x36") << QString::fromUtf16(u"\U00020000");
        QTest::newRow("lead byte alone") << QByteArray("\x81") << QStringLiteral("\uFFFD");
        // 0A cannot be a second byte, so only 81 is replaced; swallowing the line feed would join
        // two lines.
        QTest::newRow("broken sequence inside, whole end") << QByteArray("x\x81\x0Ay") << QStringLiteral("x\uFFFD\ny");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void decodingKeepsACutOffSequence()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeGbk(bytes), text);
    }

    void encodingNeverWritesASubstituteByte()
    {
        // The lone unit has to be replaced before encoding, since U+FFFD has a byte sequence of
        // its own and survives the way back.
        const QByteArray bytes = encodeGbk(withChar(u"", 0xD840, u"|春"));
        QVERIFY(!bytes.contains('\x1A'));
        QCOMPARE(decodeGbk(bytes), QStringLiteral("\uFFFD|春"));
    }
};

QTEST_GUILESS_MAIN(TestIncomingText)
#include "tst_incomingtext.moc"
