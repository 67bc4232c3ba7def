// Speaking a dictated character: from the click (speak) until the first samples are
// handed to the audio path, through the real player with espeak-ng and the shipped
// voice.dat, for phrases that start with a recording and for phrases without one;
// then the resident memory the voice file adds, mapped, after many phrases.
// The sink here takes the first samples the moment it is started, as the sound
// server's first pull would; no sound device is needed.
#include "appdir.h"
#include "audiosink.h"
#include "characterinventory.h"
#include "dictationphrase.h"
#include "espeakengine.h"
#include "phraseplayer.h"
#include "pinyindictionary.h"
#include "probesink.h"
#include "qtaudiosink.h"
#include "recordedvoice.h"
#include "wordreadings.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
const QString VoiceFile = QStringLiteral(QJ_DATA_DIR "/voice.dat");
const QString ReadingsFile = QStringLiteral(QJ_DATA_DIR "/readings.txt");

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
    void stop() override { }
    QElapsedTimer clock;
    qint64 firstSampleNs = -1;
};

// A field of /proc/self/status in kB: VmRSS, or RssFile for the mapped files' share.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return -1;
}

long residentKb()
{
    return statusKb("VmRSS:");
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
    EspeakEngine &engine = EspeakEngine::instance();
    if (!engine.ready()) {
        std::fprintf(stderr, "espeak-ng's Mandarin voice is missing\n");
        return 1;
    }

    // What the voice file costs: opened as at start, then with every clip decoded
    // once, as if every reading had been spoken (the whole mapping read in).
    const long atStart = residentKb();
    const long filesAtStart = statusKb("RssFile:");
    auto recorded = std::make_unique<const RecordedVoice>(VoiceFile);
    const RecordedVoice &voice = *recorded;
    const long opened = residentKb();
    qint64 samples = 0;
    for (int i = 0; i < voice.count(); ++i)
        samples += voice.samples(voice.readingAt(i)).size();
    const long allRead = residentKb();
    const long filesAllRead = statusKb("RssFile:");
    std::printf("voice.dat (%d clips, %.0f s of sound, %lld bytes): resident memory +%ld kB once opened, "
                "+%ld kB with every clip decoded once (of which mapped file pages +%ld kB)\n",
                voice.count(), samples / double(voice.sampleRate()), qint64(QFile(VoiceFile).size()), opened - atStart,
                allRead - atStart, filesAllRead - filesAtStart);

    // The word readings, read on a thread beside the first window: how long, and what
    // they keep in memory.
    QElapsedTimer readingsClock;
    const long beforeReadings = residentKb();
    readingsClock.start();
    const WordReadings readings = WordReadings::fromFile(ReadingsFile);
    const double readingsMs = readingsClock.nsecsElapsed() / 1e6;
    std::printf("word readings: read in %.1f ms, resident memory +%ld kB\n", readingsMs, residentKb() - beforeReadings);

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

    FirstPullSink sink;
    {
        PhrasePlayer player(sink, engine, std::make_unique<const RecordedVoice>(VoiceFile), 100,
                            SharedTable<PinyinDictionary>::ready(PinyinDictionary::builtIn()),
                            SharedTable<WordReadings>::ready(WordReadings::fromFile(ReadingsFile)));
        player.speak(QStringLiteral("大"));
        std::vector<double> planUs;
        QElapsedTimer planClock;
        for (const QString &phrase : startRecorded) {
            planClock.start();
            player.plan(phrase);
            planUs.push_back(planClock.nsecsElapsed() / 1e3);
        }
        std::sort(planUs.begin(), planUs.end());
        std::printf("planning a dictation phrase (%zu phrases): median %.1f us, worst %.1f us\n", planUs.size(),
                    planUs[planUs.size() / 2], planUs.back());
        const Figures recordedFirst = clickToFirstSample(player, sink, startRecorded);
        const Figures syntheticFirst = clickToFirstSample(player, sink, startSynthetic);
        std::printf("click -> first sample handed on, phrase starting with a recording (%lld phrases): median "
                    "%.3f ms, 95%% %.3f ms, worst %.2f ms\n",
                    qint64(startRecorded.size()), recordedFirst.median, recordedFirst.p95, recordedFirst.worst);
        std::printf("click -> first sample handed on, phrase starting with the synthetic voice (%lld phrases): "
                    "median %.3f ms, 95%% %.3f ms, worst %.2f ms\n",
                    qint64(startSynthetic.size()), syntheticFirst.median, syntheticFirst.p95, syntheticFirst.worst);
    }

    // With a sound server: until the server's first pull through Qt Multimedia.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        std::printf("no sound server: the pull by a real device is not measured\n");
        return 0;
    }
    ProbeSink probe;
    PhrasePlayer player(probe, engine, std::make_unique<const RecordedVoice>(VoiceFile), 0,
                        SharedTable<PinyinDictionary>::ready(PinyinDictionary::builtIn()),
                        SharedTable<WordReadings>::ready(WordReadings::fromFile(ReadingsFile)));
    std::vector<double> ms;
    for (int i = 0; i < 50; ++i) {
        probe.firstSampleNs = -1;
        probe.clock.start();
        player.speak(startRecorded.at(i));
        while (probe.firstSampleNs < 0 && probe.clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (probe.firstSampleNs >= 0)
            ms.push_back(probe.firstSampleNs / 1e6);
        QThread::msleep(100);
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
        std::printf("click -> first pull by the sound server (%zu phrases, volume 0): median %.2f ms, worst %.2f ms\n",
                    ms.size(), ms[ms.size() / 2], ms.back());
    return 0;
}
