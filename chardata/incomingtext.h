#pragma once

#include <QString>

// The one rule for text that comes into the program, typed, pasted, read from a file
// or from a page: a lone surrogate (half of a pair, which no encoding can carry and
// against which Qt's regular expressions match nothing) becomes U+FFFD. The learner
// sees where something was lost, and every rule after the boundary works on
// well-formed text. Windows apply it where they read a field or a page; the file
// decoder yields U+FFFD for what it cannot read; the encoder applies it once more so
// that nothing is ever written as a silent substitute byte.
inline constexpr QChar ReplacementCharacter = QChar(0xFFFD);

QString replaceLoneSurrogates(QString text);
