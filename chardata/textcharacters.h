#pragma once

#include <QString>
#include <QStringList>

// The characters of text, a surrogate pair kept whole; a lone surrogate stands
// alone and never takes its neighbour with it.
QStringList charactersOf(const QString &text);

// The first character of text by the same rule; empty for empty text.
QString firstCharacterOf(const QString &text);

// A lesson as the learner typed it, read the one way everywhere (the new-character
// box, the worksheets): its words are split, and its characters separated, at white
// space of any kind, the space of a Chinese input method (U+3000), tabs and line
// breaks included.
QStringList lessonWords(const QString &words);
QStringList lessonCharacters(const QString &characters);
