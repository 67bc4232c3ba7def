#include "voicelibrary.h"

#include "pluginpath.h"
#include "voicebackend.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(voice, "qingjian.voice")
} // namespace

VoiceLibrary::VoiceLibrary()
    : m_loader(pluginPath(QStringLiteral("qingjian-voice")))
{ }

VoiceLibrary::~VoiceLibrary()
{
    // The plugin stays loaded to the end of the process: the synthesiser inside it
    // is process-wide.
    if (m_backend)
        m_backend->sink().stop();
}

void VoiceLibrary::prepare()
{
    if (VoiceBackend *loaded = backend())
        loaded->prepare();
}

VoiceBackend *VoiceLibrary::backend()
{
    if (!m_backend && !m_failed) {
        m_backend = qobject_cast<VoiceBackend *>(m_loader.instance());
        m_failed = !m_backend;
        if (m_failed)
            qCWarning(voice, "nothing can be heard: %s", qPrintable(m_loader.errorString()));
    }
    return m_backend;
}

bool VoiceLibrary::Sink::play(QIODevice *stream, int sampleRate)
{
    VoiceBackend *backend = m_library.backend();
    return backend && backend->sink().play(stream, sampleRate);
}

void VoiceLibrary::Sink::stop()
{
    // Before the plugin is loaded nothing plays.
    if (m_library.m_backend)
        m_library.m_backend->sink().stop();
}

bool VoiceLibrary::Voice::ready() const
{
    VoiceBackend *backend = m_library.backend();
    return backend && backend->synthesizer().ready();
}

int VoiceLibrary::Voice::sampleRate() const
{
    VoiceBackend *backend = m_library.backend();
    return backend ? backend->synthesizer().sampleRate() : 0;
}

QVector<qint16> VoiceLibrary::Voice::render(const QString &text)
{
    VoiceBackend *backend = m_library.backend();
    return backend ? backend->synthesizer().render(text) : QVector<qint16>();
}
