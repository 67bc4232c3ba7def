#include "qtplatform.h"

#include "espeakvoice.h"
#include "webenginepane.h"

QtPlatform::QtPlatform(Settings settings)
    : m_settings(std::move(settings))
{
}

std::unique_ptr<SpeechVoice> QtPlatform::createVoice()
{
    return std::make_unique<EspeakVoice>(EspeakEngine::Mode::Playback);
}

BrowserPane *QtPlatform::createPane(QWidget *parent)
{
    return new WebEnginePane(parent);
}
