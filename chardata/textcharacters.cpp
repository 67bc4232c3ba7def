/*
 * Cuts text into characters and words, with widthAt alone deciding where a character ends, so that
 * a surrogate pair is never split.
 */
#include "textcharacters.h"

namespace {
qsizetype widthAt(const QString &text, qsizetype i)
{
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

QStringList lessonWords(const QString &words)
{
    QStringList found;
    qsizetype start = -1;
    // One step past the last index counts as a space, so a word that ends the text is still
    // appended: "ab c" yields "ab" at i = 2 and "c" at i = 4.
    for (qsizetype i = 0; i <= words.size(); ++i) {
        const bool space = i == words.size() || words[i].isSpace();
        if (space && start >= 0) {
            found.append(words.mid(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return found;
}

QStringList lessonCharacters(const QString &characters)
{
    return charactersOf(lessonWords(characters).join(QString()));
}

QString firstCharacterOf(const QString &text)
{
    return text.isEmpty() ? QString() : text.left(widthAt(text, 0));
}
