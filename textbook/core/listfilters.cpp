/*
 * Narrows the sets by exact match, first on edition and then on grade, changing copies so that the
 * rows passed in keep their ids.
 */
#include "listfilters.h"

namespace ListFilters {

QList<TextbookList> byEdition(const QList<TextbookList> &all, const QString &edition)
{
    QList<TextbookList> kept;
    for (TextbookList s : all) {
        if (s.edition != edition)
            continue;
        s.id.clear();
        kept.append(s);
    }
    return kept;
}

QList<TextbookList> byGrade(const QList<TextbookList> &ofEdition, const QString &edition, const QString &grade)
{
    QList<TextbookList> kept;
    for (TextbookList s : ofEdition) {
        if (s.grade != grade)
            continue;
        // The row's own edition is not compared, only overwritten with the one given.
        s.edition = edition;
        s.id.clear();
        kept.append(s);
    }
    return kept;
}

} // namespace ListFilters
