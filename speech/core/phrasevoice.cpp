/*
 * Hands each text to the player and returns its answer.
 */
#include "phrasevoice.h"

#include "phraseplayer.h"

bool PhraseVoice::speak(const QString &text)
{
    return m_player().speak(text);
}
