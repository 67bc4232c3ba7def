/*
 * Checks how a text is split into recordings, pauses and synthetic speech. Dictation texts are
 * built by the real dictationPhrase() and then handed to planSpeech(), so the tables cover both
 * steps together. Which readings count as recorded is decided by a function passed in, which keeps
 * the cases independent of the shipped voice file.
 */
#include "dictationphrase.h"
#include "pinyindictionary.h"
#include "speechplan.h"

#include <QtTest>

Q_DECLARE_METATYPE(SpokenPart)

// How a failing comparison shows a part.
char *toString(const SpokenPart &part)
{
    // Indexed by the kind's number, so the order must match the enum and a new kind needs a name
    // here.
    static const char *const kinds[] = {"recording", "pause", "synthetic"};
    // A part without a pause shows no number, as in "recording da4". QtTest frees the returned
    // array, so it must be newly allocated, as QTest::toString() does.
    return QTest::toString(QStringLiteral("%1 %2%3")
                               .arg(QLatin1String(kinds[int(part.kind)]), part.text)
                               .arg(part.pauseMs ? QString::number(part.pauseMs) : QString()));
}

namespace {
using Parts = QList<SpokenPart>;

SpokenPart rec(const char *reading)
{
    return SpokenPart::recording(QString::fromUtf8(reading));
}
SpokenPart say(const char *text)
{
    return SpokenPart::synthetic(QString::fromUtf8(text));
}
// Expected between two sentences, never after the last one.
const SpokenPart stop = SpokenPart::pause(SentencePauseMs);

// The recordings these cases have: no xing2 (its recording failed the checks, say),
// and of the neutral tones only de5.
const QStringList Recorded = {"da4", "zhang3", "chang2", "de5", "lü4", "xiong2", "shi2", "ren2"};

// The ○ in a word marks the place of the entry: 大 with ○人 is spoken as 大人.
QString phrase(const char *entry, const char *word, const char *reading)
{
    return dictationPhrase(QString::fromUtf8(entry), QString::fromUtf8(word), QString::fromUtf8(reading));
}
} // namespace

class TestSpeechPlan : public QObject
{
    Q_OBJECT

private slots:
    void plansWhatIsHeard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Parts>("parts");
        // The dictation's phrases, as its rules make them.
        QTest::newRow("dictated character")
            << phrase("大", "○人", "da4") << Parts{rec("da4"), stop, say("大人的"), rec("da4")};
        QTest::newRow("polyphone, the reading shown")
            << phrase("长", "○大", "zhang3") << Parts{rec("zhang3"), stop, say("长大的"), rec("zhang3")};
        QTest::newRow("neutral tone") << phrase("的", "好○", "de5")
                                      << Parts{rec("de5"), stop, say("好的的"), rec("de5")};
        QTest::newRow("ü") << phrase("绿", "○色", "lü4") << Parts{rec("lü4"), stop, say("绿色的"), rec("lü4")};
        // The reading isn't split off when it has no recording, so the second sentence stays one
        // synthetic part.
        QTest::newRow("no recording: tone digits for the synthetic voice")
            << phrase("行", "○人", "xing2") << Parts{say("xing2"), stop, say("行人的 xing2")};
        QTest::newRow("neutral tone without a recording")
            << phrase("么", "什○", "me5") << Parts{say("me5"), stop, say("什么的 me5")};
        QTest::newRow("no word: the reading alone") << phrase("嘭", "", "peng1") << Parts{say("peng1")};
        // With no reading given, the entry itself is spoken three times, with a pause between.
        QTest::newRow("word of several characters")
            << phrase("大人", "○", "") << Parts{say("大人"), stop, say("大人"), stop, say("大人")};
        // What the browsers say: a picked character by its first reading, a word as it is.
        QTest::newRow("browser: character") << "大" << Parts{rec("da4")};
        // No reading comes with the text here, so the dictionary's first one is used: chang2,
        // where the dictation above asked for zhang3.
        QTest::newRow("browser: polyphone by its first reading") << "长" << Parts{rec("chang2")};
        QTest::newRow("browser: character without a recording") << "行" << Parts{say("xing2")};
        // Only a single character is turned into its reading; a word goes to the synthetic voice
        // unchanged.
        QTest::newRow("browser: word") << "大人" << Parts{say("大人")};
        // The closing 。 ends the sentence but adds no pause and isn't passed on as text.
        QTest::newRow("tip") << "单击数字开始听写。" << Parts{say("单击数字开始听写")};
        QTest::newRow("nothing") << "" << Parts{};
    }
    void plansWhatIsHeard()
    {
        QFETCH(QString, text);
        QFETCH(Parts, parts);
        const auto recorded = [](const QString &reading) { return Recorded.contains(reading); };
        QCOMPARE(planSpeech(text, recorded, dictionary), parts);
    }

    void withoutRecordingsEverythingIsSynthetic()
    {
        const auto none = [](const QString &) { return false; };
        QCOMPARE(planSpeech(phrase("大", "○人", "da4"), none, dictionary),
                 (Parts{say("da4"), stop, say("大人的 da4")}));
        // A lone character is still replaced by its reading, so the synthetic voice gets the same
        // reading a recording would have given.
        QCOMPARE(planSpeech(QStringLiteral("长"), none, dictionary), Parts{say("chang2")});
    }

private:
    // Built once and shared by all rows, since planSpeech() only reads it.
    const PinyinDictionary dictionary = PinyinDictionary::builtIn();
};

QTEST_GUILESS_MAIN(TestSpeechPlan)
#include "tst_speechplan.moc"
