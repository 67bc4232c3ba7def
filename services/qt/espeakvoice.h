#pragma once

#include "espeakengine.h"
#include "speechvoice.h"

// A speech voice over the process's espeak-ng engine. A voice without a working
// engine fails every speak, so the caller tells the learner to install a voice.
class EspeakVoice : public SpeechVoice
{
public:
    explicit EspeakVoice(EspeakEngine::Mode mode = EspeakEngine::Mode::Playback);
    bool speak(const QString &text) override;

private:
    EspeakEngine *m_engine;
};
