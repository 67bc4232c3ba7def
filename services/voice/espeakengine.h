#pragma once

#include "sharedtable.h"
#include "synthesizer.h"

#include <QString>
#include <QVector>

// libespeak-ng keeps one synthesiser per process, set up once. This holder
// initialises it on first use, or ahead of it on a thread of its own once prepare()
// is called (setting up the Mandarin voice takes a tenth of a second or more, which
// the program keeps out of its start-up), in its synchronous mode, which renders samples into
// memory and never opens a sound device of its own: the program plays them through
// its one audio path. The voice is the Mandarin one that reads pinyin tone digits as
// tones ("cmn-latn-pinyin").
class EspeakEngine : public Synthesizer
{
public:
    // The process's engine.
    static EspeakEngine &instance();

    EspeakEngine(const EspeakEngine &) = delete;
    EspeakEngine &operator=(const EspeakEngine &) = delete;

    // Starts setting the library up beside the windows; returns at once.
    void prepare() const { m_state.prepare(); }

    // False when the library could not start or has no Mandarin voice.
    bool ready() const override { return m_state->ready; }
    int sampleRate() const override { return m_state->sampleRate; }
    // Mono 16-bit samples of text; empty when nothing could be rendered.
    QVector<qint16> render(const QString &text) override;
    // The phonemes the voice makes of text, in espeak-ng's ascii names, clause after
    // clause ("大" is "t'a51"): what the learner hears, tones included. Empty
    // when the engine is not ready.
    QString phonemes(const QString &text) const;

private:
    EspeakEngine();
    ~EspeakEngine() override;

    struct State
    {
        bool ready = false;
        int sampleRate = 0;
    };
    static State start();

    SharedTable<State> m_state;
};
