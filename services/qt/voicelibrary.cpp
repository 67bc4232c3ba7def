/*
 * Sink and Voice forward their calls to the plugin's backend. Calls that need sound or samples go
 * through get(), which loads the plugin if necessary; stop() and the destructor use loaded(), so
 * silence never costs a load. When get() yields null, each call fails in its own terms: false, a
 * rate of 0 or no samples.
 */
#include "voicelibrary.h"

namespace {
Q_LOGGING_CATEGORY(voice, "qingjian.voice")
} // namespace

VoiceLibrary::VoiceLibrary()
    : m_backend(QStringLiteral("qingjian-voice"), voice, "nothing can be heard")
{ }

VoiceLibrary::~VoiceLibrary()
{
    // The plugin stays loaded to the end of the process: the synthesiser inside it
    // is process-wide.
    if (VoiceBackend *backend = m_backend.loaded())
        backend->sink().stop();
}

void VoiceLibrary::prepare()
{
    if (VoiceBackend *backend = m_backend.get())
        backend->prepare();
}

bool VoiceLibrary::Sink::play(QIODevice *stream, int sampleRate)
{
    VoiceBackend *backend = m_library.m_backend.get();
    return backend && backend->sink().play(stream, sampleRate);
}

void VoiceLibrary::Sink::stop()
{
    // Before the plugin is loaded nothing plays.
    if (VoiceBackend *backend = m_library.m_backend.loaded())
        backend->sink().stop();
}

bool VoiceLibrary::Voice::ready() const
{
    // Even this const question loads the plugin, since only the backend knows the answer.
    VoiceBackend *backend = m_library.m_backend.get();
    return backend && backend->synthesizer().ready();
}

int VoiceLibrary::Voice::sampleRate() const
{
    VoiceBackend *backend = m_library.m_backend.get();
    return backend ? backend->synthesizer().sampleRate() : 0;
}

QVector<qint16> VoiceLibrary::Voice::render(const QString &text)
{
    VoiceBackend *backend = m_library.m_backend.get();
    return backend ? backend->synthesizer().render(text) : QVector<qint16>();
}
