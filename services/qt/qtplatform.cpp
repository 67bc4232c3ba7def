#include "qtplatform.h"

#include "phraseplayer.h"
#include "phrasevoice.h"
#include "recordedvoice.h"

QtPlatform::QtPlatform(Settings settings, const QString &voiceFile, SharedTable<PinyinDictionary> pinyin)
    : m_settings(std::move(settings))
{
    auto recorded =
        m_settings.recordedVoice && !voiceFile.isEmpty() ? std::make_unique<const RecordedVoice>(voiceFile) : nullptr;
    m_player = std::make_unique<PhrasePlayer>(m_voice.sink(), m_voice.synthesizer(), std::move(recorded),
                                              m_settings.speechVolume, std::move(pinyin));
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::prepare()
{
    m_voice.prepare();
    m_player->prepare();
}

std::unique_ptr<SpeechVoice> QtPlatform::createVoice()
{
    return std::make_unique<PhraseVoice>(*m_player);
}

BrowserPane *QtPlatform::createPane(QWidget *parent)
{
    return m_webPanes.createPane(parent);
}
