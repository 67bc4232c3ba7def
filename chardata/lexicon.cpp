#include "lexicon.h"

namespace Lexicon {

namespace {
constexpr QStringView LineBreak = u"\r\n";
}

QString entryAround(QStringView text, qsizetype p)
{
    const qsizetype at = p - 1; // 0-based index of position p
    qsizetype start = 0;
    if (at > 0) {
        const qsizetype breakBefore = text.left(at).lastIndexOf(LineBreak);
        if (breakBefore >= 0)
            start = breakBefore + LineBreak.size();
    }
    qsizetype end = text.indexOf(LineBreak, std::max<qsizetype>(at, 0));
    if (end < 0)
        end = text.size();
    if (end < start)
        return {};
    return text.mid(start, end - start).toString();
}

QList<Hit> entriesContaining(QStringView text, QStringView term, qsizetype maxResults)
{
    QList<Hit> hits;
    if (term.isEmpty())
        return hits;
    qsizetype from = 0;
    while (maxResults < 0 || hits.size() < maxResults) {
        const qsizetype at = text.indexOf(term, from);
        if (at < 0)
            break;
        hits.append({at + 1, entryAround(text, at + 1)});
        from = at + 1;
    }
    return hits;
}

} // namespace Lexicon
