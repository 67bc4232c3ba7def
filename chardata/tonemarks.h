#pragma once

#include <QString>

// "zhong1" -> "zhōng", "lüe4" -> "lüè", "de5" -> "de". The mark goes on a, else o,
// else e, else the last of i, u, ü. A syllable without a final digit stays as it is.
QString toneMarked(const QString &syllableWithDigit);

// "zhōng" -> "zhong1": the reverse. The first marked vowel found (in the order
// a, o, e, i, u, ü and tones 1 to 4) decides; an unmarked syllable stays as it is,
// without a digit.
QString toneDigitForm(const QString &toneMarked);
