/*
 * Checks how PhrasePlayer turns a phrase into sound, using a sink that records samples and a fake
 * synthesizer instead of an audio device and a speech engine. A phrase becomes recorded clips,
 * pauses and synthetic parts; the tests pull samples from the sink as a device would and compare
 * them with the clips and the rendered texts. The player works on the test's own fakes, so a case
 * can switch deviceWorks between two phrases and see the effect. The recordings come from the
 * shipped voice.dat.
 */
#include "fakeservices.h"
#include "fakespeech.h"
#include "phraseplayer.h"
#include "phrasevoice.h"
#include "recordedvoice.h"
#include "speakorreport.h"
#include "speechplan.h"

#include <QtTest>

namespace {
// A voice's way to the player, which here is at hand from the start.
std::function<PhrasePlayer &()> playerOf(PhrasePlayer &player)
{
    // The player is captured by reference, so it has to outlive the voices that use this function;
    // the tests declare the player first for that reason.
    return [&player]() -> PhrasePlayer & { return player; };
}

const QString ShippedFile = QStringLiteral(QJ_DATA_DIR "/voice.dat");
const QString DictatedDa = QStringLiteral("da4。大人的 da4");
// Text the recorded voice leaves to the synthetic one.
const QString Latin = QStringLiteral("OK");

QVector<qint16> silence(int ms)
{
    // At 22050 samples a second, 100 ms gives 2205 zeros; the integer division drops a fraction.
    return QVector<qint16>(22050 * ms / 1000, 0);
}

std::unique_ptr<const RecordedVoice> shippedVoice()
{
    return std::make_unique<const RecordedVoice>(ShippedFile);
}
} // namespace

// The one audio path, heard through a sink that records what it is handed.
class TestPhrasePlayer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Fresh fakes clear the counters and rendered texts of the case before, along with
        // switches such as deviceWorks and works.
        sink = RecordingSink();
        synthesizer = FakeSynthesizer();
        prompter = FakePrompter();
    }

    void partsAreHeardInOrder()
    {
        PhrasePlayer player(sink, synthesizer, shippedVoice(), 100, pinyin, readings);
        QVERIFY(player.speak(QStringLiteral("da4。") + Latin));
        QCOMPARE(sink.rate, 22050);
        const QVector<qint16> da = RecordedVoice(ShippedFile).samples(QStringLiteral("da4"));
        QVERIFY(!da.isEmpty());
        // The recorded syllable comes first, before the synthetic voice is even asked.
        QCOMPARE(sink.pull(da.size()), da);
        QVERIFY(synthesizer.rendered.isEmpty());
        const QVector<qint16> rest = sink.pullAll();
        QCOMPARE(synthesizer.rendered, QStringList{Latin});
        QCOMPARE(rest, silence(SentencePauseMs) + FakeSynthesizer().render(Latin));
    }

    void theVolumeScalesEverySample()
    {
        PhrasePlayer player(sink, synthesizer, shippedVoice(), 50, pinyin, readings);
        QVERIFY(player.speak(Latin));
        // 200 * 50 / 100 = 100 for each of the 80 samples.
        QCOMPARE(sink.pullAll(), QVector<qint16>(80, 100)); // 200 at full volume
    }

    void aNewPhraseCutsTheOldOneOff()
    {
        PhrasePlayer player(sink, synthesizer, shippedVoice(), 100, pinyin, readings);
        QVERIFY(player.speak(DictatedDa));
        // Stops early in the first clip, so that the second speak() has something to cut off.
        sink.pull(100);
        QVERIFY(player.speak(Latin));
        QCOMPARE(sink.stops, 1 + 1); // each phrase first silences what plays
        QCOMPARE(sink.plays, 2);
        // Only the new phrase is heard, from its start; the old one is never rendered.
        QCOMPARE(sink.pullAll(), FakeSynthesizer().render(Latin));
        QCOMPARE(synthesizer.rendered, QStringList{Latin});
    }

    void everyWindowSpeaksThroughTheOnePlayer()
    {
        PhrasePlayer player(sink, synthesizer, shippedVoice(), 100, pinyin, readings);
        PhraseVoice dictation(playerOf(player));
        PhraseVoice browser(playerOf(player));
        QVERIFY(dictation.speak(DictatedDa));
        QVERIFY(browser.speak(Latin));
        // The browser's phrase replaces the dictation's. Players of their own would let both be
        // heard at once.
        QCOMPARE(sink.pullAll(), FakeSynthesizer().render(Latin));
    }

    void withoutASoundDeviceDictationGoesOnSilently()
    {
        sink.deviceWorks = false;
        PhrasePlayer player(sink, synthesizer, shippedVoice(), 100, pinyin, readings);
        PhraseVoice voice(playerOf(player));
        // A device that does not work still counts as spoken: speakOrReport() returns true for
        // each click, so a learner without sound is not stopped by a message every time.
        for (int click = 0; click < 3; ++click)
            QVERIFY(speakOrReport(voice, prompter, DictatedDa));
        QVERIFY(prompter.informed.isEmpty());
        // The device comes back: the next phrase is heard.
        sink.deviceWorks = true;
        QVERIFY(voice.speak(Latin));
        QCOMPARE(sink.pullAll(), FakeSynthesizer().render(Latin));
    }

    void aDeviceThatGoesAwayMidPhraseStopsNothing()
    {
        PhrasePlayer player(sink, synthesizer, shippedVoice(), 100, pinyin, readings);
        QVERIFY(player.speak(DictatedDa));
        sink.pull(500);
        sink.playing = nullptr; // the server dropped the stream
        sink.deviceWorks = false;
        // Speaking into the lost stream has to succeed without sound, and must leave the player
        // able to start the next phrase once the device works.
        QVERIFY(player.speak(DictatedDa));
        sink.deviceWorks = true;
        QVERIFY(player.speak(Latin));
        QCOMPARE(sink.pullAll(), FakeSynthesizer().render(Latin));
    }

    void withoutTheSyntheticVoiceTheRecordingsStillSpeak()
    {
        synthesizer.works = false;
        PhrasePlayer player(sink, synthesizer, shippedVoice(), 100, pinyin, readings);
        QVERIFY(player.speak(DictatedDa));
        const QVector<qint16> da = RecordedVoice(ShippedFile).samples(QStringLiteral("da4"));
        const QVector<qint16> heard = sink.pullAll();
        // At volume 100 the samples pass unscaled, so they can be compared with the clip directly.
        QCOMPARE(heard.first(da.size()), da);
        QCOMPARE(heard.mid(da.size(), silence(SentencePauseMs).size()), silence(SentencePauseMs));
        QVERIFY(heard.size() > 4 * da.size()); // 大人的 and da4 again
    }

    void whenNeitherVoiceCanSpeakTheLearnerIsTold()
    {
        synthesizer.works = false;
        // Unlike an absent device, this is reported: with no recordings (nullptr) and no working
        // synthesizer, speak() fails and the prompter is given NoVoiceMessage once.
        PhrasePlayer player(sink, synthesizer, nullptr, 100, pinyin, readings);
        PhraseVoice voice(playerOf(player));
        QVERIFY(!speakOrReport(voice, prompter, DictatedDa));
        QCOMPARE(prompter.informed, QStringList{NoVoiceMessage});
    }

    void aMissingOrDamagedVoiceFileMeansTheSyntheticVoice()
    {
        PhrasePlayer player(sink, synthesizer, std::make_unique<const RecordedVoice>(QStringLiteral("/nonexistent")),
                            100, pinyin, readings);
        QVERIFY(player.speak(DictatedDa));
        // Texts are rendered as their samples are pulled, so the list checked next is complete
        // only after this call.
        sink.pullAll();
        // Without recordings the phrase is split at the full stop alone, so 大人的 da4 is rendered as
        // one piece and not syllable by syllable.
        QCOMPARE(synthesizer.rendered, (QStringList{QStringLiteral("da4"), QStringLiteral("大人的 da4")}));
    }

    void recordingsAtAnotherRateThanTheSyntheticVoiceAreNotMixedIn()
    {
        // A clip made at 22050 Hz but played at 16000 would run at about 0.73 of its speed and
        // sound lower. The synthesizer's rate wins, and 大 is rendered from its reading da4.
        synthesizer.rate = 16000;
        PhrasePlayer player(sink, synthesizer, shippedVoice(), 100, pinyin, readings);
        QVERIFY(player.speak(QStringLiteral("大")));
        QCOMPARE(sink.rate, 16000);
        sink.pullAll();
        QCOMPARE(synthesizer.rendered, QStringList{QStringLiteral("da4")});
    }

private:
    RecordingSink sink;
    FakeSynthesizer synthesizer;
    FakePrompter prompter;
    // The program's dictionary, built once for every case.
    const SharedTable<PinyinDictionary> pinyin{&PinyinDictionary::builtIn};
    const SharedTable<WordReadings> readings{
        [] { return WordReadings::fromFile(QStringLiteral(QJ_DATA_DIR "/readings.txt")); }};
};

// Runs without a GUI application, so these cases need no display.
QTEST_GUILESS_MAIN(TestPhrasePlayer)
#include "tst_phraseplayer.moc"
