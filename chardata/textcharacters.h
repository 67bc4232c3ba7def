#pragma once

#include <QString>
#include <QStringList>

// The characters of text, a surrogate pair kept whole; a lone surrogate stands
// alone and never takes its neighbour with it.
QStringList charactersOf(const QString &text);

// The first character of text by the same rule; empty for empty text.
QString firstCharacterOf(const QString &text);
