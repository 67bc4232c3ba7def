// A click on a character's number in the real dictation window until the first
// samples of its phrase are handed to the audio sink: the program's start path (the
// run, its tables prepared once the window is painted, the window manager) with
// the stroke data, the writing pad, the recorded voice and espeak-ng; only the sound
// device is replaced by a sink that takes the first samples the moment it is started,
// as the sound server's first pull would. The first click after start and the median
// of clicks on characters of every tier.
// Run with QT_QPA_PLATFORM=offscreen (or under a display). With --sound-server the
// real sink plays on the desktop's sound server (a PulseAudio null sink will do), and
// the time runs to the server's first pull.
#include "benchwindow.h"

#include "audiosink.h"
#include "espeakengine.h"
#include "fakeplatform.h"
#include "phraseplayer.h"
#include "phrasevoice.h"
#include "probesink.h"
#include "programrun.h"
#include "recordedvoice.h"
#include "windowmanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Takes the first 10 ms of a phrase as soon as it is started and notes when.
class FirstPullSink : public AudioSink
{
public:
    bool play(QIODevice *stream, int sampleRate) override
    {
        if (!stream->read(2 * sampleRate / 100).isEmpty())
            firstSampleNs = clock.nsecsElapsed();
        return true;
    }
    void stop() override { }
    QElapsedTimer clock;
    qint64 firstSampleNs = -1;
};

// The fakes of the test platform, except that voices speak through the real player.
class ProbePlatform : public FakePlatform
{
public:
    ProbePlatform(AudioSink &sink, const SharedTable<PinyinDictionary> &pinyin)
        : m_player(sink, EspeakEngine::instance(),
                   std::make_unique<const RecordedVoice>(QStringLiteral(QJ_DATA_DIR "/voice.dat")), 100, pinyin,
                   SharedTable<WordReadings>(
                       [] { return WordReadings::fromFile(QStringLiteral(QJ_DATA_DIR "/readings.txt")); }))
    {
        mutableSettings().showStrokeOrder = true;
        mutableSettings().showWritingPad = true;
    }
    std::unique_ptr<SpeechVoice> createVoice() override
    {
        return std::make_unique<PhraseVoice>([this]() -> PhrasePlayer & { return m_player; });
    }
    // As the program's platform does once the first window is painted.
    void prepare() override { m_player.prepare(); }

private:
    PhrasePlayer m_player;
};

// The learner's pace, which no state of the program stands for: a learner clicks the
// first number no sooner than this after the window shows, and listens this long to
// a phrase before the next click.
constexpr int FirstClickAfterMs = 300;
constexpr int ListeningMs = 150;

// Runs the event loop (timers, animations, the phrase playing) until ms have passed
// on a clock of its own.
void pauseAsALearner(int ms)
{
    QElapsedTimer pause;
    pause.start();
    // Always true: the clock passes ms before the wait's own time-out.
    [[maybe_unused]] const bool passed = QTest::qWaitFor([&pause, ms] { return pause.elapsed() >= ms; }, ms + 1000);
}

// Milliseconds from the click on row of list to the first sample.
template <typename Sink>
double clickToSound(QWidget &window, Sink &sink, int list, int row)
{
    const NumberClick number(window, list, row);
    sink.firstSampleNs = -1;
    const qint64 start = sink.clock.nsecsElapsed();
    number.click();
    if (!QTest::qWaitFor([&sink] { return sink.firstSampleNs >= 0; }, 5000))
        qFatal("nothing was heard");
    // Taken now: a later phrase (the first tip) starts the sink again while the learner listens.
    const double ms = (sink.firstSampleNs - start) / 1e6;
    pauseAsALearner(ListeningMs);
    return ms;
}
template <typename Sink>
int run()
{
    Sink sink;
    sink.clock.start();
    const BenchFolder folder({"strokes.dat"});
    const SharedTable<PinyinDictionary> pinyin(&PinyinDictionary::builtIn);
    ProgramRun run(std::make_unique<ProbePlatform>(sink, pinyin), folder.dir(), pinyin);
    WindowManager windows(run);
    windows.start();
    QWidget &window = *windows.window(MainWindow::Dictation);
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    pauseAsALearner(FirstClickAfterMs);

    const double first = clickToSound(window, sink, 0, 0);
    std::vector<double> clicks;
    for (int round = 0; round < 3; ++round) {
        for (int list = 0; list < 13; ++list)
            clicks.push_back(clickToSound(window, sink, list, 7 * round + list));
    }
    std::sort(clicks.begin(), clicks.end());
    std::printf("click to first sample, first click after start  %8.2f ms\n", first);
    std::printf("click to first sample, median of %zu clicks       %8.2f ms (slowest %.2f ms)\n", clicks.size(),
                clicks[clicks.size() / 2], clicks.back());
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--sound-server")))
        return run<ProbeSink>();
    return run<FirstPullSink>();
}
