/*
 * Replaces an entry in a text with placeholders and fills them in again. Both directions count
 * characters through charactersOf, so one stored as a surrogate pair gets a single placeholder.
 */
#include "placeholder.h"

QStringList charactersOf(const QString &text)
{
    QStringList characters;
    characters.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate without its partner counts as a character of its own.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        characters.append(text.mid(i, width));
        i += width - 1;
    }
    return characters;
}

QString hideEntry(const QString &text, const QString &entry)
{
    if (entry.isEmpty())
        return text;
    return QString(text).replace(entry, Placeholder.repeated(charactersOf(entry).size()));
}

QString fillEntry(const QString &text, const QString &entry)
{
    if (entry.isEmpty() || !text.contains(Placeholder))
        return text;
    const QStringList characters = charactersOf(entry);
    QString filled;
    filled.reserve(text.size() + text.size() / 2);
    qsizetype next = 0;
    for (QChar c : text) {
        if (c == Placeholder[0]) {
            // The entry starts over after its last character, so four placeholders and a
            // two-character entry write it twice.
            filled += characters[next];
            next = (next + 1) % characters.size();
        } else {
            filled += c;
        }
    }
    return filled;
}
