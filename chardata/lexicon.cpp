#include "lexicon.h"

#include "appdir.h"

#include <algorithm>

namespace Lexicon {

namespace {
bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

struct Line
{
    qsizetype start;
    qsizetype end; // one past the last character
};

// The line holding 0-based index at, which lies in [0, text.size()]. A CR or a lone
// LF ends the line before it; the LF of a CR LF opens the line after it, so a term
// that starts with a line break finds the entry it leads into.
Line lineAt(QStringView text, qsizetype at)
{
    qsizetype start = at;
    if (at > 0 && at < text.size() && text[at] == u'\n' && text[at - 1] == u'\r')
        start = at + 1;
    else
        while (start > 0 && !isLineBreak(text[start - 1]))
            --start;
    qsizetype end = std::max(start, at);
    while (end < text.size() && !isLineBreak(text[end]))
        ++end;
    return {start, end};
}
} // namespace

QList<QStringView> lines(QStringView text)
{
    QList<QStringView> result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i]))
            continue;
        result.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    result.append(text.sliced(start));
    return result;
}

QString entryAround(QStringView text, qsizetype p)
{
    // Clamped before any arithmetic: a position outside the text means its nearest end.
    const qsizetype at = std::clamp<qsizetype>(p, 1, text.size() + 1) - 1;
    const Line line = lineAt(text, at);
    return text.mid(line.start, line.end - line.start).toString();
}

void forEachEntryContaining(QStringView text, QStringView term, const std::function<bool(const Hit &)> &found)
{
    if (term.isEmpty())
        return;
    // Hits on one line share its text; the next line is looked for only past it, so
    // the whole search reads the text about once.
    Line line{-1, -1};
    QString entry;
    for (qsizetype at = text.indexOf(term); at >= 0; at = text.indexOf(term, at + 1)) {
        if (at < line.start || at >= line.end) {
            line = lineAt(text, at);
            entry = text.mid(line.start, line.end - line.start).toString();
        }
        if (!found({at + 1, entry}))
            return;
    }
}

QList<Hit> entriesContaining(QStringView text, QStringView term, qsizetype maxResults)
{
    QList<Hit> hits;
    if (maxResults == 0)
        return hits;
    forEachEntryContaining(text, term, [&hits, maxResults](const Hit &hit) {
        hits.append(hit);
        return maxResults < 0 || hits.size() < maxResults;
    });
    return hits;
}

Texts Texts::read(const AppDir &dir)
{
    return {dir.readTextFile(WordsFile), dir.readTextFile(IdiomsFile), dir.readTextFile(PoemsFile)};
}

SharedTable<Texts> Texts::shared(const AppDir &dir)
{
    return SharedTable<Texts>([dir] { return read(dir); });
}

} // namespace Lexicon
