/*
 * Both calls reach the one process-wide engine, so prepare() readies the synthesizer handed out.
 */
#include "voiceplugin.h"

#include "espeakengine.h"

Synthesizer &VoicePlugin::synthesizer()
{
    return EspeakEngine::instance();
}

void VoicePlugin::prepare()
{
    EspeakEngine::instance().prepare();
}
