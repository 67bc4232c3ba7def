#pragma once

#include "spokenpart.h"

#include <QList>
#include <QString>

#include <functional>

class PinyinDictionary;

// The pause a sentence stop "。" makes between the parts of a phrase.
constexpr int SentencePauseMs = 350;

// How text is spoken. The program names a character by its reading in tone digits
// where the tone matters ("da4。大人的 da4"), and a browser speaks a lone character:
// each such syllable is a recording when hasRecording knows its reading, else the
// synthetic voice says the reading in tone digits. A lone character is said by its
// first reading in dictionary. Every other text is the synthetic voice's, and a
// "。" between clauses is a pause.
QList<SpokenPart> planSpeech(const QString &text, const std::function<bool(const QString &reading)> &hasRecording,
                             const PinyinDictionary &dictionary);
