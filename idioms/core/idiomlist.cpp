/*
 * Turns the idiom text into entries with an index by first character, and recolours the entries
 * for a search term.
 */
#include "idiomlist.h"

#include "lexicon.h"

IdiomList IdiomList::fromText(QStringView idiomsText)
{
    IdiomList list;
    qsizetype lineNumber = 0;
    for (QStringView line : Lexicon::lines(idiomsText)) {
        if (lineNumber > 0 && !line.isEmpty()) {
            // The size before the append is the new entry's position, so this line must run before
            // the next one.
            list.m_byFirstCharacter[line.front().unicode()].append(list.m_entries.size());
            list.m_entries.append({QStringLiteral("k%1").arg(lineNumber), line.toString(), Mark::Black});
        }
        ++lineNumber;
    }
    return list;
}

int IdiomList::markMatches(QStringView term)
{
    if (term.isEmpty())
        return 0;
    int count = 0;
    for (Entry &entry : m_entries) {
        const bool found = entry.text.contains(term);
        entry.mark = found ? Mark::Red : Mark::Black;
        count += found ? 1 : 0;
    }
    return count;
}
