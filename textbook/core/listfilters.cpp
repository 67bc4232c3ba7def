#include "listfilters.h"

namespace ListFilters {

QList<TextbookList> ByEdition(const QList<TextbookList> &all, const QString &edition)
{
    QList<TextbookList> kept;
    for (TextbookList s : all) {
        if (s.chubanshe != edition)
            continue;
        s.id.clear();
        kept.append(s);
    }
    return kept;
}

QList<TextbookList> ByGrade(const QList<TextbookList> &ofEdition, const QString &edition,
                            const QString &grade)
{
    QList<TextbookList> kept;
    for (TextbookList s : ofEdition) {
        if (s.nianji != grade)
            continue;
        s.chubanshe = edition;
        s.id.clear();
        kept.append(s);
    }
    return kept;
}

} // namespace ListFilters
