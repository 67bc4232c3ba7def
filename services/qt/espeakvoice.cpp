#include "espeakvoice.h"

EspeakVoice::EspeakVoice(EspeakEngine::Mode mode)
    : m_engine(EspeakEngine::Instance(mode))
{
}

bool EspeakVoice::Speak(const QString &text)
{
    return m_engine && m_engine->Speak(text);
}
