#include "speakorreport.h"

#include "prompter.h"
#include "speechvoice.h"

bool SpeakOrReport(SpeechVoice &voice, Prompter &prompter, const QString &text)
{
    if (voice.Speak(text))
        return true;
    prompter.Inform(NoVoiceMessage);
    return false;
}
