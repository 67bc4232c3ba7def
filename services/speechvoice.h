#pragma once

#include <QString>

// A speech voice: speak returns at once, cuts off whatever the same voice is still
// saying and starts the new text. False when nothing could be spoken (no voice
// installed, synthesiser failure); callers then tell the learner
// "请安装中文语音库".
class SpeechVoice
{
public:
    virtual ~SpeechVoice() = default;
    virtual bool speak(const QString &text) = 0;
};
