/*
 * Collects the entry text of each hit the lexicon search returns, keeping order and repeats.
 */
#include "rowentries.h"

#include "lexicon.h"

namespace RowEntries {

QStringList of(QStringView lexicon, const QString &character)
{
    QStringList entries;
    for (const Lexicon::Hit &hit : Lexicon::entriesContaining(lexicon, character))
        entries.append(hit.entry);
    return entries;
}

} // namespace RowEntries
