/*
 * Forwards speech to the shared engine, failing when there is none.
 */
#include "espeakvoice.h"

EspeakVoice::EspeakVoice(EspeakEngine::Mode mode)
    : m_engine(EspeakEngine::instance(mode))
{
}

bool EspeakVoice::speak(const QString &text)
{
    return m_engine && m_engine->speak(text);
}
