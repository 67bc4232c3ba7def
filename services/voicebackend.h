#pragma once

#include <QtPlugin>

class AudioSink;
class Synthesizer;

// The synthetic voice and the sound output of the real platform. libespeak-ng and Qt
// Multimedia sit behind it in a plugin of their own, loaded once the first window is
// painted, so that the program starts without them.
class VoiceBackend
{
public:
    virtual ~VoiceBackend() = default;
    // Both live as long as the backend.
    virtual AudioSink &sink() = 0;
    virtual Synthesizer &synthesizer() = 0;
    // Starts setting the synthetic voice up beside the windows; returns at once.
    virtual void prepare() = 0;
};

#define VoiceBackend_iid "org.qingjian.VoiceBackend/1.0"
Q_DECLARE_INTERFACE(VoiceBackend, VoiceBackend_iid)
