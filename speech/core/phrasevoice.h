#pragma once

#include "speechvoice.h"

class PhrasePlayer;

// A window's voice: it speaks through the program's one player, so what any window
// says cuts off what another was saying.
class PhraseVoice : public SpeechVoice
{
public:
    explicit PhraseVoice(PhrasePlayer &player)
        : m_player(player)
    { }
    bool speak(const QString &text) override;

private:
    PhrasePlayer &m_player;
};
