#include "appdir.h"
#include "characterinventory.h"
#include "dictationphrase.h"
#include "dictationplan.h"
#include "espeakengine.h"
#include "pinyindictionary.h"
#include "polyphonetable.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {
// The tones of the syllables in the voice's phonemes, 1 to 4 and 5 for the neutral
// tone, in order: "s.'i.35_| z.'@51n_|" gives 2, 4. The voice writes a tone as its
// pitch contour.
QList<int> tonesOf(const QString &phonemes)
{
    static const QHash<QString, int> contours = {
        {QStringLiteral("55"), 1}, {QStringLiteral("35"), 2}, {QStringLiteral("214"), 3},
        {QStringLiteral("21"), 3}, {QStringLiteral("51"), 4}, {QStringLiteral("11"), 5},
    };
    static const QRegularExpression contour(QStringLiteral("\\d+"));
    QList<int> tones;
    for (const QRegularExpressionMatch &m : contour.globalMatch(phonemes))
        tones.append(contours.value(m.captured(), 0));
    return tones;
}
} // namespace

// The engine renders into memory: no sound device is needed.
class TestEspeakEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        engine = &EspeakEngine::instance();
        QVERIFY2(engine->ready(), "espeak-ng or its cmn-latn-pinyin voice is missing");
    }

    void theMandarinVoiceReadsCharactersAndToneDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("tones");
        // Another voice reads "大" as letters and "da4" as "da four", without tones.
        QTest::newRow("character") << "大" << QList<int>{4};
        QTest::newRow("tone digits") << "ge4" << QList<int>{4};
        QTest::newRow("phrase") << "shi2。认识的 shi2" << QList<int>{2, 4, 5, 5, 2};
    }
    void theMandarinVoiceReadsCharactersAndToneDigits()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, tones);
        QCOMPARE(tonesOf(engine->phonemes(text)), tones);
    }

    // Over the whole inventory, the dictated character is heard at both places of
    // its phrase in the tone of the reading shown for it.
    void dictatedCharacterIsHeardInTheToneShown()
    {
        const CharacterInventory inventory = CharacterInventory::load(AppDir(QStringLiteral(QJ_DATA_DIR)));
        const PinyinDictionary dictionary = PinyinDictionary::builtIn();
        const PolyphoneTable noPolyphones{QString()};
        QStringList wrong;
        int heard = 0;
        int unknownToTheVoice = 0;
        for (int number = 0; number < CharacterInventory::CharacterCount; ++number) {
            const QString character = inventory.character(number);
            const QString shown = dictionary.syllableOf(character);
            if (shown.isEmpty())
                continue;
            const int shownTone = shown.back().isDigit() ? shown.back().digitValue() : 5;
            const DictationPlan plan = planDictation(character, false, 0, noPolyphones, dictionary);
            const QString phrase = dictationPhrase(character, QStringLiteral("○"), spokenReading(plan, character));
            const QList<int> tones = tonesOf(engine->phonemes(phrase));
            if (tones.size() < 3 || tones.contains(0)) {
                ++unknownToTheVoice; // a syllable the voice has no reading for
                continue;
            }
            ++heard;
            if (tones.first() != shownTone || tones.last() != shownTone)
                wrong.append(character + u' ' + shown);
        }
        qInfo("%d characters heard, %d with a syllable the voice does not know", heard, unknownToTheVoice);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u',')));
        QVERIFY2(heard > 6000, qPrintable(QString::number(heard)));
    }

    void rendersChineseToAudibleSamples()
    {
        const QVector<qint16> samples = engine->render(QStringLiteral("大。大人的大"));
        const double seconds = double(samples.size()) / engine->sampleRate();
        // Four syllables and a pause: clearly more than a blip, far less than a
        // sentence read letter by letter.
        QVERIFY2(seconds > 0.6 && seconds < 6.0, qPrintable(QString::number(seconds)));
        const auto loud = std::count_if(samples.cbegin(), samples.cend(), [](qint16 s) { return std::abs(s) > 3000; });
        QVERIFY2(loud > samples.size() / 50, qPrintable(QString::number(loud)));
    }

    void eachTextIsRenderedOnItsOwn()
    {
        const auto longer = engine->render(QStringLiteral("大人的大大人的大大人的大")).size();
        const auto shorter = engine->render(QStringLiteral("大")).size();
        QVERIFY(shorter > 0);
        QVERIFY(shorter < longer / 2);
    }

    void markupCharactersAreReadAsText()
    {
        // As SSML "<大" would be a broken tag and render nothing.
        QVERIFY(engine->render(QStringLiteral("<大 & 小>")).size() > engine->sampleRate() / 4);
    }

private:
    EspeakEngine *engine = nullptr;
};

QTEST_GUILESS_MAIN(TestEspeakEngine)
#include "tst_espeakengine.moc"
