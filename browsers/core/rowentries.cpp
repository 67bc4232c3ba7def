#include "rowentries.h"

#include "lexicon.h"

namespace RowEntries {

QStringList Of(QStringView lexicon, const QString &character)
{
    QStringList entries;
    for (const Lexicon::Hit &hit : Lexicon::EntriesContaining(lexicon, character))
        entries.append(hit.entry);
    return entries;
}

} // namespace RowEntries
