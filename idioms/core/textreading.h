#pragma once

#include <QString>
#include <QStringView>

class PinyinDictionary;

// The tone-marked reading of every character of text, each syllable followed by one
// space, so the result holds one space per character. An ASCII character or one
// missing from the dictionary gives an empty syllable (its space stays). In a text
// of two or more characters the context rules may replace a character's first
// dictionary reading ("长大" reads "zhǎng dà ").
QString textReading(QStringView text, const PinyinDictionary &dictionary);
