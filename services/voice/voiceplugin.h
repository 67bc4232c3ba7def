#pragma once

#include "qtaudiosink.h"
#include "voicebackend.h"

#include <QObject>

// The plugin the program loads once its first window is painted: espeak-ng's
// Mandarin voice and the desktop's sound server through Qt Multimedia.
class VoicePlugin : public QObject, public VoiceBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VoiceBackend_iid)
    Q_INTERFACES(VoiceBackend)
public:
    AudioSink &sink() override { return m_sink; }
    Synthesizer &synthesizer() override;
    void prepare() override;

private:
    QtAudioSink m_sink;
};
