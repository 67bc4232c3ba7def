// Speaking a dictated character: from the click (speak) until the first samples are
// handed to the audio path, through the real player with espeak-ng and the shipped
// voice.dat, for phrases that start with a recording and for phrases without one;
// then the resident memory the voice file adds, mapped, after many phrases.
// The sink here takes the first samples the moment it is started, as the sound
// server's first pull would; no sound device is needed.
#include "audiosink.h"
#include "characterinventory.h"
#include "appdir.h"
#include "dictationphrase.h"
#include "espeakengine.h"
#include "phraseplayer.h"
#include "pinyindictionary.h"
#include "recordedvoice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
const QString VoiceFile = QStringLiteral(QJ_DATA_DIR "/voice.dat");

// Reads the first 10 ms as soon as it is started and notes when they came.
class FirstPullSink : public AudioSink
{
public:
    bool play(QIODevice *stream, int sampleRate) override
    {
        const QByteArray first = stream->read(2 * sampleRate / 100);
        if (!first.isEmpty())
            firstSampleNs = clock.nsecsElapsed();
        return true;
    }
    void stop() override {}
    QElapsedTimer clock;
    qint64 firstSampleNs = -1;
};

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

struct Figures
{
    double median;
    double p95;
    double worst;
};

Figures clickToFirstSample(PhrasePlayer &player, FirstPullSink &sink, const QStringList &phrases)
{
    std::vector<double> ms;
    for (const QString &phrase : phrases) {
        sink.clock.start();
        sink.firstSampleNs = -1;
        player.speak(phrase);
        if (sink.firstSampleNs >= 0)
            ms.push_back(sink.firstSampleNs / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return {0, 0, 0};
    return {ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back()};
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const long before = residentKb();
    EspeakEngine &engine = EspeakEngine::instance();
    if (!engine.ready()) {
        std::fprintf(stderr, "espeak-ng's Mandarin voice is missing\n");
        return 1;
    }
    const long withEngine = residentKb();
    auto recorded = std::make_unique<const RecordedVoice>(VoiceFile);
    const RecordedVoice &voice = *recorded;
    const long withVoiceFile = residentKb();

    FirstPullSink sink;
    PhrasePlayer player(sink, engine, std::move(recorded), 100);

    // The dictation phrases of the 3000 most used characters, with the word 字 where
    // the window would show the first word.
    const CharacterInventory inventory = CharacterInventory::load(AppDir(QStringLiteral(QJ_DATA_DIR)));
    const PinyinDictionary dictionary = PinyinDictionary::builtIn();
    QStringList startRecorded, startSynthetic;
    for (int number = CharacterInventory::TopNumber; number >= CharacterInventory::CharacterCount - 3000; --number) {
        const QString character = inventory.character(number);
        const QString reading = dictionary.syllableOf(character);
        if (reading.isEmpty())
            continue;
        const QString phrase = dictationPhrase(character, QStringLiteral("○字"), reading);
        (voice.contains(reading) ? startRecorded : startSynthetic).append(phrase);
    }
    player.speak(startRecorded.first()); // the first lone character builds the dictionary
    const Figures recordedFirst = clickToFirstSample(player, sink, startRecorded);
    const Figures syntheticFirst = clickToFirstSample(player, sink, startSynthetic);

    // Every clip decoded once, as if every reading had been spoken: the whole mapping
    // is then read in.
    const long beforeAllClips = residentKb();
    qint64 samples = 0;
    for (int i = 0; i < voice.count(); ++i)
        samples += voice.samples(voice.readingAt(i)).size();
    const long afterAllClips = residentKb();

    std::printf("click -> first sample, phrase starting with a recording (%lld phrases): median %.2f ms, "
                "95%% %.2f ms, worst %.2f ms\n",
                qint64(startRecorded.size()), recordedFirst.median, recordedFirst.p95, recordedFirst.worst);
    std::printf("click -> first sample, phrase starting with the synthetic voice (%lld phrases): median %.2f ms, "
                "95%% %.2f ms, worst %.2f ms\n",
                qint64(startSynthetic.size()), syntheticFirst.median, syntheticFirst.p95, syntheticFirst.worst);
    std::printf("resident memory: at start %ld kB; espeak-ng +%ld kB; voice.dat opened (%d clips, %lld bytes "
                "mapped) +%ld kB; after the phrases above +%ld kB; every clip decoded once (%.0f s of sound) "
                "+%ld kB more\n",
                before, withEngine - before, voice.count(), qint64(QFile(VoiceFile).size()),
                withVoiceFile - withEngine, beforeAllClips - withVoiceFile, samples / double(voice.sampleRate()),
                afterAllClips - beforeAllClips);
    return 0;
}
