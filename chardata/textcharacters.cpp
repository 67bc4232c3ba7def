/*
 * Splits UTF-16 text into characters of one or two code units.
 */
#include "textcharacters.h"

namespace {
qsizetype widthAt(const QString &text, qsizetype i)
{
    // The size check comes before text[i + 1] is read, so a high surrogate at the very end counts
    // as one unit.
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}
} // namespace

QStringList charactersOf(const QString &text)
{
    QStringList characters;
    characters.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); i += widthAt(text, i))
        characters.append(text.mid(i, widthAt(text, i)));
    return characters;
}

QString firstCharacterOf(const QString &text)
{
    return text.isEmpty() ? QString() : text.left(widthAt(text, 0));
}
