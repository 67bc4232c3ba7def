/*
 * Lets the voice try first, and informs through the prompter only when speak returns false.
 */
#include "speakorreport.h"

#include "prompter.h"
#include "speechvoice.h"

bool speakOrReport(SpeechVoice &voice, Prompter &prompter, const QString &text)
{
    if (voice.speak(text))
        return true;
    prompter.inform(NoVoiceMessage);
    return false;
}
