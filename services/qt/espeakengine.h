#pragma once

#include <QString>
#include <QVector>

// libespeak-ng keeps one synthesiser per process, set up once with an output mode.
// This holder initialises it on first use with the Mandarin voice that reads
// pinyin tone digits as tones ("cmn-latn-pinyin"); every voice object of the
// program speaks through it. The first mode asked for is the process's mode:
// the program plays aloud, tests render into memory.
class EspeakEngine
{
public:
    enum class Mode { Playback, Buffer };

    // The process's engine; null when it was set up in the other mode.
    static EspeakEngine *instance(Mode mode);

    EspeakEngine(const EspeakEngine &) = delete;
    EspeakEngine &operator=(const EspeakEngine &) = delete;

    // False when the library could not start or has no Mandarin voice.
    bool ready() const { return m_ready; }
    Mode mode() const { return m_mode; }
    int sampleRate() const { return m_sampleRate; }

    // Cuts off earlier speech and starts text. Playback returns at once; in
    // buffer mode the samples are rendered before returning and kept as
    // lastRendering(). False when nothing could be spoken.
    bool speak(const QString &text);
    // The phonemes the voice makes of text, in espeak-ng's ascii names, clause after
    // clause ("大" is "t'a51"): what the learner hears, tones included. Empty
    // when the engine is not ready.
    QString phonemes(const QString &text) const;
    // Mono 16-bit samples at sampleRate() of the last text spoken in buffer mode.
    const QVector<qint16> &lastRendering() const { return m_rendering; }

private:
    explicit EspeakEngine(Mode mode);
    ~EspeakEngine();

    Mode m_mode;
    bool m_ready = false;
    int m_sampleRate = 0;
    QVector<qint16> m_rendering;
};
