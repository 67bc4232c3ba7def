#pragma once

#include <QString>

class Prompter;
class SpeechVoice;

// The message shown whenever a voice fails to speak.
inline const QString NoVoiceMessage = QStringLiteral("请安装中文语音库");

// Speaks text; when the voice fails, tells the learner to install a Chinese voice.
// False when nothing was spoken.
bool speakOrReport(SpeechVoice &voice, Prompter &prompter, const QString &text);
