#include "resourcetree.h"

namespace {

// Finds needle at or after a position that only moves forward, resuming where the
// last search ended, so all searches for one needle read the markup once.
class ForwardSearch
{
public:
    ForwardSearch(const QString &text, QLatin1StringView needle)
        : m_text(text)
        , m_needle(needle)
    { }

    // The first occurrence at or after from (0-based), or -1.
    qsizetype from(qsizetype from)
    {
        if (m_found != -1 && (m_found == NotFound || m_found >= from))
            return m_found == NotFound ? -1 : m_found;
        m_found = m_text.indexOf(m_needle, from);
        if (m_found < 0)
            m_found = NotFound;
        return m_found == NotFound ? -1 : m_found;
    }

private:
    static constexpr qsizetype NotFound = -2;
    const QString &m_text;
    QLatin1StringView m_needle;
    qsizetype m_found = -1; // -1: not searched yet
};

// The text from first to end (0-based, end excluded) without double quotes.
QString unquoted(const QString &text, qsizetype first, qsizetype end)
{
    if (end <= first)
        return {};
    return text.mid(first, end - first).remove(u'"');
}

// The item that starts at li and runs to next, the start of whatever follows it: its
// "href=" within that stretch, the target from there to the next ">", the link text
// from there to the next "<". What is not there stays empty.
ResourceItem readItem(const QString &html, qsizetype li, qsizetype next)
{
    ResourceItem item;
    const qsizetype href = QStringView(html).first(next).indexOf(QLatin1StringView("href="), li);
    if (href < 0)
        return item;
    const qsizetype targetEnd = html.indexOf(u'>', href);
    if (targetEnd < 0)
        return item;
    item.tag = unquoted(html, href + 5, targetEnd);
    const qsizetype textEnd = html.indexOf(u'<', targetEnd);
    if (textEnd >= 0)
        item.text = unquoted(html, targetEnd + 1, textEnd);
    return item;
}

} // namespace

ResourceTree fillResourceTree(const QString &bodyMarkup)
{
    const QString html = bodyMarkup.toLower();
    ResourceTree tree;
    ForwardSearch listStarts(html, QLatin1StringView("<ul"));
    ForwardSearch listEnds(html, QLatin1StringView("</ul>"));
    ForwardSearch itemStarts(html, QLatin1StringView("<li>"));
    ForwardSearch tagEnds(html, QLatin1StringView(">"));
    ForwardSearch tagStarts(html, QLatin1StringView("<"));
    // The groups whose lists are open here, innermost last: an item belongs to the
    // innermost list, and a list's later items follow a nested one.
    QList<qsizetype> open;
    qsizetype p = 0;
    const qsizetype end = html.size();
    for (;;) {
        const qsizetype ul = listStarts.from(p);
        const qsizetype ulEnd = listEnds.from(p);
        const qsizetype li = itemStarts.from(p);
        const auto earliest = [end](qsizetype a) { return a < 0 ? end : a; };
        const qsizetype next = std::min({earliest(ul), earliest(ulEnd), earliest(li)});
        if (next == end)
            break;
        if (next == ul) {
            ResourceGroup group;
            group.key = QStringLiteral("K%1").arg(tree.groups.size() + 1);
            // The title is looked for only in the list's own start tag, which ends at
            // its ">" (or at the next "<" when markup is broken).
            const qsizetype tagEnd = std::min(earliest(tagEnds.from(ul)), earliest(tagStarts.from(ul + 1)));
            const qsizetype title = QStringView(html).first(tagEnd).indexOf(QLatin1StringView("title="), ul);
            if (title >= 0 && tagEnd < end && html[tagEnd] == u'>')
                group.title = unquoted(html, title + 6, tagEnd);
            open.append(tree.groups.size());
            tree.groups.append(group);
            p = ul + 3;
        } else if (next == ulEnd) {
            if (!open.isEmpty())
                open.removeLast();
            p = ulEnd + 5;
        } else {
            p = li + 4;
            if (open.isEmpty())
                continue; // an item outside every list belongs to none
            const qsizetype itemEnd =
                std::min({earliest(listStarts.from(p)), earliest(listEnds.from(p)), earliest(itemStarts.from(p))});
            ResourceGroup &group = tree.groups[open.last()];
            ResourceItem item = readItem(html, li, itemEnd);
            // "_" keeps item keys apart from group keys: K1_2 is never K12.
            item.key = QStringLiteral("%1_%2").arg(group.key).arg(group.items.size() + 1);
            group.items.append(item);
        }
    }
    if (!tree.groups.isEmpty())
        tree.expandedKey = tree.groups.last().key;
    return tree;
}

namespace ResourceSite {

QString indexUrl(const QString &site)
{
    return site + QStringLiteral("/zhonghuagushi/index.html");
}

QString nodeUrl(const QString &site, const QString &tag)
{
    const QString target = site + QStringLiteral("/zhonghuagushi/") + tag;
    // A web server answers a folder with its index page; a site in local files
    // would show a bare listing of the folder instead, so it gets the page named.
    if (target.endsWith(u'/') && target.startsWith(QLatin1StringView("file:"), Qt::CaseInsensitive))
        return target + QStringLiteral("index.html");
    return target;
}

} // namespace ResourceSite
