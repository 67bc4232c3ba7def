#pragma once

#include "audiosink.h"

#include <memory>

class QAudioSink;

// Plays phrases on the desktop's default sound output through Qt Multimedia (the
// PulseAudio server, or PipeWire's PulseAudio service). Without a server or device,
// or when the device goes away mid-phrase, nothing is heard and nothing waits: the
// next phrase tries again.
class QtAudioSink : public AudioSink
{
public:
    QtAudioSink();
    ~QtAudioSink() override;

    bool play(QIODevice *stream, int sampleRate) override;
    void stop() override;

private:
    std::unique_ptr<QAudioSink> m_output;
};
