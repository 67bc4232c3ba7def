#include "qtplatform.h"

#include "phraseplayer.h"
#include "phrasevoice.h"
#include "recordedvoice.h"
#include "sharedopenglcontext.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(webPanesLog, "qingjian.webpanes")
Q_LOGGING_CATEGORY(networkLog, "qingjian.network")
Q_LOGGING_CATEGORY(printingLog, "qingjian.printing")
Q_LOGGING_CATEGORY(voiceLog, "qingjian.voice")
} // namespace

// m_recorded reads m_settings, not the moved-from parameter, and so relies on m_settings being
// declared before it.
QtPlatform::QtPlatform(Settings settings, const QString &voiceFile, const QString &readingsFile,
                       SharedTable<PinyinDictionary> pinyin)
    : m_settings(std::move(settings))
    , m_panes(QStringLiteral("qingjian-webengine"), webPanesLog, "no web pages can be shown", &m_noPanes)
    , m_web(QStringLiteral("qingjian-network"), networkLog, "no web page or shared list can be fetched", &m_noWeb)
    , m_printing(QStringLiteral("qingjian-printing"), printingLog, "nothing can be printed", &m_noPrinting)
    , m_voice(QStringLiteral("qingjian-voice"), voiceLog, "nothing can be heard", &m_noVoice)
    , m_recorded(m_settings.recordedVoice && !voiceFile.isEmpty() ? std::make_unique<const RecordedVoice>(voiceFile)
                                                                  : nullptr)
    , m_pinyin(std::move(pinyin))
    , m_readings([readingsFile] { return WordReadings::fromFile(readingsFile); })
{ }

// Defined here because the header only forward-declares PhrasePlayer and RecordedVoice, and
// unique_ptr needs the complete types to delete them.
QtPlatform::~QtPlatform() = default;

void QtPlatform::prepare()
{
    m_voice.get()->prepare();
    player().prepare();
}

PhrasePlayer &QtPlatform::player()
{
    // The plugin stays loaded to the end of the process: the synthesiser inside it is
    // process-wide.
    if (!m_player) {
        VoiceBackend &voice = *m_voice.get();
        // Hands m_recorded over to the player and leaves it null, so the player can be built with
        // it only once.
        m_player = std::make_unique<PhrasePlayer>(voice.sink(), voice.synthesizer(), std::move(m_recorded),
                                                  m_settings.speechVolume, m_pinyin, m_readings);
    }
    return *m_player;
}

std::unique_ptr<SpeechVoice> QtPlatform::createVoice()
{
    // The function captures this, so the platform must outlive every voice that calls it.
    return std::make_unique<PhraseVoice>([this]() -> PhrasePlayer & { return player(); });
}

BrowserPanes &QtPlatform::panes()
{
    // The web engine finds the shared context as it starts.
    shareOpenGLContexts(QCoreApplication::instance());
    return *m_panes.get();
}
