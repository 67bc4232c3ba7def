#include "listpage.h"

#include "sharedlistprotocol.h"

#include <algorithm>

namespace {
const QString IdMark = SharedListProtocol::IdColour;
// Field cells are found by their colour with or without its "#".
const QString FieldMark = SharedListProtocol::FieldColour.mid(1);

// Pages write text with these four references; the learner typed the
// characters themselves.
QString decodedText(QString text)
{
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Every position where needle starts, overlapping ones included, in one pass.
QList<qsizetype> positionsOf(const QString &markup, QStringView needle, Qt::CaseSensitivity cs)
{
    QList<qsizetype> positions;
    for (qsizetype p = markup.indexOf(needle, 0, cs); p >= 0; p = markup.indexOf(needle, p + 1, cs))
        positions.append(p);
    return positions;
}

// The first of the sorted positions after x, or -1. Every search of the page goes
// through a list like this, made once, so that no search runs over the same markup
// again for each set.
qsizetype firstAfter(const QList<qsizetype> &positions, qsizetype x)
{
    const auto after = std::upper_bound(positions.cbegin(), positions.cend(), x);
    return after == positions.cend() ? -1 : *after;
}

class Page
{
public:
    explicit Page(const QString &markup)
        : m_markup(markup)
        , m_tagEnds(positionsOf(markup, u">", Qt::CaseSensitive))
        , m_tagStarts(positionsOf(markup, u"<", Qt::CaseSensitive))
    { }

    // The text between the first ">" and the first "<" after position x; empty when
    // markup comes before the text.
    QString cellAfter(qsizetype x) const
    {
        const qsizetype open = firstAfter(m_tagEnds, x);
        const qsizetype close = firstAfter(m_tagStarts, x);
        if (open < 0 || close < 0 || close < open)
            return {};
        return decodedText(m_markup.mid(open + 1, close - open - 1));
    }

private:
    const QString &m_markup;
    QList<qsizetype> m_tagEnds;
    QList<qsizetype> m_tagStarts;
};
} // namespace

namespace ListPage {

bool isListPage(const QString &markup)
{
    return markup.contains(SharedListProtocol::ListPageMark);
}

QList<TextbookList> parse(const QString &markup)
{
    QList<TextbookList> sets;
    if (!isListPage(markup))
        return sets;
    const Page page(markup);
    const QList<qsizetype> fieldMarks = positionsOf(markup, FieldMark, Qt::CaseInsensitive);
    for (qsizetype p : positionsOf(markup, IdMark, Qt::CaseInsensitive)) {
        // The five field marks that follow the id mark.
        const qsizetype first = std::upper_bound(fieldMarks.cbegin(), fieldMarks.cend(), p) - fieldMarks.cbegin();
        if (first + 5 > fieldMarks.size())
            break;
        QString fields[5];
        for (int i = 0; i < 5; ++i)
            fields[i] = page.cellAfter(fieldMarks[first + i]);
        sets.append({fields[0], fields[1], fields[2], fields[3], fields[4], page.cellAfter(p)});
    }
    return sets;
}

} // namespace ListPage
