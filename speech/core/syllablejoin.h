#pragma once

#include <QList>
#include <QVector>

// The syllables of one word as one sound, the way a speaker runs them together:
// each syllable's silence toward its neighbours is trimmed, and each joint is a
// short equal-gain cross-fade, so there is neither a gap nor a click inside the
// word. The word's own first and last samples are kept as they are (the recorded
// clips begin and end faded; the pauses between words follow them).
QVector<qint16> joinSyllables(const QList<QVector<qint16>> &syllables, int sampleRate);

// The cross-fade at a joint, in milliseconds (shorter when a syllable is short).
constexpr int CrossFadeMs = 12;
