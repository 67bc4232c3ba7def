/*
 * Swaps an entry for circles and back, one circle per character, so a surrogate pair counts once.
 */
#include "placeholder.h"

QString hideEntry(const QString &text, const QString &entry)
{
    if (entry.isEmpty())
        return text;
    return QString(text).replace(entry, Placeholder.repeated(charactersOf(entry).size()));
}

QString fillEntry(const QString &text, const QString &entry)
{
    // The empty check also keeps the modulo below from dividing by zero.
    if (entry.isEmpty() || !text.contains(Placeholder))
        return text;
    const QStringList characters = charactersOf(entry);
    QString filled;
    filled.reserve(text.size() + text.size() / 2);
    qsizetype next = 0;
    for (QChar c : text) {
        if (c == Placeholder[0]) {
            filled += characters[next];
            // Wraps after the last character: with 大人, "○○○" becomes "大人大".
            next = (next + 1) % characters.size();
        } else {
            filled += c;
        }
    }
    return filled;
}
