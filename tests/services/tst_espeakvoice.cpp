#include "espeakvoice.h"

#include <QtTest>

#include <algorithm>
#include <cstdlib>

// The voice renders into memory here: no sound device is needed.
class TestEspeakVoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        engine = EspeakEngine::instance(EspeakEngine::Mode::Buffer);
        QVERIFY(engine);
        QVERIFY2(engine->ready(), "espeak-ng or its cmn-latn-pinyin voice is missing");
    }

    void rendersChineseToAudibleSamples()
    {
        EspeakVoice voice(EspeakEngine::Mode::Buffer);
        QVERIFY(voice.speak(QStringLiteral("大。大人的大")));
        const QVector<qint16> &samples = engine->lastRendering();
        const double seconds = double(samples.size()) / engine->sampleRate();
        // Four syllables and a pause: clearly more than a blip, far less than a
        // sentence read letter by letter.
        QVERIFY2(seconds > 0.6 && seconds < 6.0, qPrintable(QString::number(seconds)));
        const auto loud = std::count_if(samples.cbegin(), samples.cend(), [](qint16 s) { return std::abs(s) > 3000; });
        QVERIFY2(loud > samples.size() / 50, qPrintable(QString::number(loud)));
    }

    void eachTextReplacesTheLastRendering()
    {
        EspeakVoice voice(EspeakEngine::Mode::Buffer);
        QVERIFY(voice.speak(QStringLiteral("大人的大大人的大大人的大")));
        const auto longer = engine->lastRendering().size();
        QVERIFY(voice.speak(QStringLiteral("大")));
        QVERIFY(engine->lastRendering().size() > 0);
        QVERIFY(engine->lastRendering().size() < longer / 2);
    }

    void markupCharactersAreReadAsText()
    {
        // As SSML "<大" would be a broken tag and render nothing.
        EspeakVoice voice(EspeakEngine::Mode::Buffer);
        QVERIFY(voice.speak(QStringLiteral("<大 & 小>")));
        QVERIFY(engine->lastRendering().size() > engine->sampleRate() / 4);
    }

    void theOtherModeGetsNoEngine()
    {
        // The library has one output mode per process; a voice of the other
        // mode fails instead of speaking through the wrong one.
        QCOMPARE(EspeakEngine::instance(EspeakEngine::Mode::Playback), nullptr);
        EspeakVoice voice(EspeakEngine::Mode::Playback);
        QVERIFY(!voice.speak(QStringLiteral("大")));
    }

private:
    EspeakEngine *engine = nullptr;
};

QTEST_GUILESS_MAIN(TestEspeakVoice)
#include "tst_espeakvoice.moc"
