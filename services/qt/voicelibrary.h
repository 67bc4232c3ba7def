#pragma once

#include "audiosink.h"
#include "lazyplugin.h"
#include "synthesizer.h"
#include "voicebackend.h"

// The voice of the real platform, from the plugin qingjian-voice beside the web
// engine's. Its sink and synthesizer stand in for the plugin's from the start; the
// plugin, and with it libespeak-ng and Qt Multimedia, is loaded by prepare() once
// the first window is painted, or by the first phrase spoken before that. A plugin
// that cannot be loaded is named in the program's log; nothing is heard then, and
// the program goes on as without a sound device.
class VoiceLibrary
{
public:
    VoiceLibrary();
    ~VoiceLibrary();

    AudioSink &sink() { return m_sink; }
    Synthesizer &synthesizer() { return m_synthesizer; }
    // Loads the plugin and starts setting the synthetic voice up beside the windows.
    void prepare();
    // Whether the plugin has been loaded (for tests of start-up).
    bool loaded() const { return m_backend.loaded(); }

private:
    class Sink : public AudioSink
    {
    public:
        explicit Sink(VoiceLibrary &library)
            : m_library(library)
        { }
        bool play(QIODevice *stream, int sampleRate) override;
        void stop() override;

    private:
        VoiceLibrary &m_library;
    };

    class Voice : public Synthesizer
    {
    public:
        explicit Voice(VoiceLibrary &library)
            : m_library(library)
        { }
        bool ready() const override;
        int sampleRate() const override;
        QVector<qint16> render(const QString &text) override;

    private:
        VoiceLibrary &m_library;
    };

    LazyPlugin<VoiceBackend> m_backend;
    Sink m_sink{*this};
    Voice m_synthesizer{*this};
};
