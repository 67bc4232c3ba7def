#pragma once

#include "speechvoice.h"

#include <functional>

class PhrasePlayer;

// A window's voice: it speaks through the program's one player, so what any window
// says cuts off what another was saying. The player is asked for at each phrase: the
// platform makes it when the voice plugin is loaded, after the window is.
class PhraseVoice : public SpeechVoice
{
public:
    explicit PhraseVoice(std::function<PhrasePlayer &()> player)
        : m_player(std::move(player))
    { }
    bool speak(const QString &text) override;

private:
    std::function<PhrasePlayer &()> m_player;
};
