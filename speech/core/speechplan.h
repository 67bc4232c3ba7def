#pragma once

#include "spokenpart.h"

#include <QList>
#include <QString>

#include <functional>

class PinyinDictionary;
class WordReadings;

// The pauses between the parts of a phrase: between two words, at a comma "，" (or
// "、", "；", "："), and at a sentence stop "。" (or "！", "？").
constexpr int WordPauseMs = 60;
constexpr int CommaPauseMs = 200;
constexpr int SentencePauseMs = 350;

// How text is spoken in the recorded voice. Chinese is read word by word: the
// longest text readings knows first, each character as it is said in that word,
// other characters by their first reading in dictionary; a reading in tone digits
// standing alone ("da4", as the dictation names a character) is a word of one
// syllable. The tone changes of connected speech are applied over each clause
// (saidSyllables). Each syllable, as said, is a recording, joined to the next one
// of its word, or for the synthetic voice when hasRecording refuses it. Between
// words is a short pause, at punctuation a longer one. Latin text and digits are
// the synthetic voice's: it knows how a number is read, the syllable table does not.
QList<SpokenPart> planSpeech(const QString &text, const std::function<bool(const QString &reading)> &hasRecording,
                             const PinyinDictionary &dictionary, const WordReadings &readings);

// How text is spoken when there is no recorded voice: a lone character by its first
// reading in dictionary and a reading in tone digits as such, every other text as it
// stands; a "。" between clauses is a pause.
QList<SpokenPart> planSyntheticSpeech(const QString &text, const PinyinDictionary &dictionary);
