#include "resourcetree.h"

namespace {

// Positions are 1-based and 0 means "not found", so that "the first X after p"
// reads as firstAfter(X, p): an occurrence beginning at p + 1 or later.
class Markup
{
public:
    explicit Markup(QString text) : m_text(std::move(text)) {}

    qsizetype firstAfter(QLatin1StringView needle, qsizetype p) const
    {
        return m_text.indexOf(needle, p) + 1;
    }

    // The text from position first to last, both included, without double quotes.
    QString unquoted(qsizetype first, qsizetype last) const
    {
        if (last < first)
            return {};
        return m_text.mid(first - 1, last - first + 1).remove(u'"');
    }

private:
    QString m_text;
};

// From h, the position of "href=": the target up to the next ">", and the link text
// from there to the next "<". A search that finds nothing leaves its text empty.
ResourceItem readItem(const Markup &html, qsizetype h)
{
    ResourceItem item;
    if (h == 0)
        return item;
    const qsizetype g2 = html.firstAfter(QLatin1StringView(">"), h);
    if (g2 == 0)
        return item;
    item.tag = html.unquoted(h + 5, g2 - 1);
    const qsizetype lt = html.firstAfter(QLatin1StringView("<"), g2);
    if (lt != 0)
        item.text = html.unquoted(g2 + 1, lt - 1);
    return item;
}

} // namespace

ResourceTree fillResourceTree(const QString &bodyMarkup)
{
    const Markup html(bodyMarkup.toLower());
    ResourceTree tree;
    qsizetype ul = 0;
    int n = 0;
    for (;;) {
        ul = html.firstAfter(QLatin1StringView("<ul"), ul);
        if (ul == 0)
            break;
        const qsizetype listEnd = html.firstAfter(QLatin1StringView("</ul>"), ul);

        ResourceGroup group;
        // Items are looked for after the title; without one, after the list's own
        // start, so a list never picks up the items of an earlier one.
        qsizetype li = ul;
        const qsizetype t = html.firstAfter(QLatin1StringView("title="), ul);
        if (t != 0) {
            const qsizetype g = html.firstAfter(QLatin1StringView(">"), t);
            if (g != 0) {
                group.title = html.unquoted(t + 6, g - 1);
                li = g;
            }
        }
        ++n;
        group.key = QStringLiteral("K%1").arg(n);

        int m = 0;
        for (;;) {
            li = html.firstAfter(QLatin1StringView("<li>"), li);
            if (li == 0 || li > listEnd)
                break;
            ++m;
            ResourceItem item = readItem(html, html.firstAfter(QLatin1StringView("href="), li));
            // "_" keeps item keys apart from group keys: K1_2 is never K12.
            item.key = QStringLiteral("K%1_%2").arg(n).arg(m);
            group.items.append(item);
        }
        tree.groups.append(group);
    }
    if (n > 0)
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
