/*
 * Parses small pieces of HTML with fillResourceTree and checks the groups, items and open key that
 * come out. The table-driven test flattens each tree to one string through describe, so a single
 * comparison covers keys, titles, texts, targets and their order. Pages too large for that are
 * checked by their counts and their first and last items. The last test takes a parsed target on
 * to ResourceSite, which turns it into a full address. No test leaves state for another, so they
 * can run alone or in any order.
 */
#include "resourcetree.h"

#include <QtTest>

// The tree written as one line: "K1 title (K1_1 text -> tag, ...) / K2 ... | open K2".
static QString describe(const ResourceTree &tree)
{
    // An empty list joins to an empty string, so a tree without groups comes out as " | open "
    // plus its key. An item with an empty text shows two spaces before the arrow, as in "K1_1  ->
    // x.htm"; the expected strings depend on those spaces.
    QStringList groups;
    for (const ResourceGroup &g : tree.groups) {
        QStringList items;
        // One arg call with all three strings fills the places in a single pass, so a "%1" inside
        // a text or target is not replaced in turn.
        for (const ResourceItem &i : g.items)
            items << QStringLiteral("%1 %2 -> %3").arg(i.key, i.text, i.tag);
        groups << QStringLiteral("%1 %2 (%3)").arg(g.key, g.title, items.join(QStringLiteral(", ")));
    }
    return groups.join(QStringLiteral(" / ")) + QStringLiteral(" | open ") + tree.expandedKey;
}

class TestResourceTree : public QObject
{
    Q_OBJECT
private slots:
    void readsListsOfThePage_data();
    void readsListsOfThePage();
    void brokenMarkupOfAnySizeIsReadByTheSameRules();
    void keysAreUniqueAcrossGroupsAndItems();
    void nodeTargetsResolveAgainstTheStoryFolder();
};

// The column names and types must match the QFETCH lines of the test, which runs once for each
// row.
void TestResourceTree::readsListsOfThePage_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("tree");

    QTest::newRow("two lists of three, the last open")
        << "<h1>故事</h1><ul title=寓言><li><a href=a1.htm>守株待兔</a></li><li><a href=a2.htm>刻舟求剑</a></li>"
           "<li><a href=a3.htm>亡羊补牢</a></li></ul><ul title=神话><li><a href=b1.htm>女娲补天</a></li>"
           "<li><a href=b2.htm>后羿射日</a></li><li><a href=b3.htm>精卫填海</a></li></ul>"
        << "K1 寓言 (K1_1 守株待兔 -> a1.htm, K1_2 刻舟求剑 -> a2.htm, K1_3 亡羊补牢 -> a3.htm) / "
           "K2 神话 (K2_1 女娲补天 -> b1.htm, K2_2 后羿射日 -> b2.htm, K2_3 精卫填海 -> b3.htm) | open K2";
    QTest::newRow("quoted title and target lose their quotes")
        << "<ul title=\"三字经\"><li><a href=\"sanzijing/01.html\">人之初</a></li></ul>"
        << "K1 三字经 (K1_1 人之初 -> sanzijing/01.html) | open K1";
    QTest::newRow("a list without items is an empty group; the next keeps its own")
        << "<ul title=空></ul><ul title=满><li><a href=x.htm>一</a></li></ul>"
        << "K1 空 () / K2 满 (K2_1 一 -> x.htm) | open K2";
    // Lower case applies to the target too, not just to the title and text.
    QTest::newRow("mixed case becomes lower case")
        << "<UL TITLE=\"Fables\"><LI><A HREF=\"Story/ABC.HTM\">The FOX</A></LI></UL>"
        << "K1 fables (K1_1 the fox -> story/abc.htm) | open K1";
    // The target runs on to the closing ">" and loses all its quotes: "x.htm" class="big" becomes
    // x.htm class=big.
    QTest::newRow("further attributes after href stay in the target")
        << "<ul title=a><li><a href=\"x.htm\" class=\"big\">词</a></li></ul>"
        << "K1 a (K1_1 词 -> x.htm class=big) | open K1";
    // The text ends at the next "<", which here follows the link's ">" at once.
    QTest::newRow("link text that starts with a tag is empty")
        << "<ul title=a><li><a href=x.htm><b>粗</b></a></li></ul>"
        << "K1 a (K1_1  -> x.htm) | open K1";
    QTest::newRow("items after the list's end are not its own")
        << "<ul title=a><li><a href=in.htm>内</a></li></ul><p><li><a href=out.htm>外</a></li></p>"
        << "K1 a (K1_1 内 -> in.htm) | open K1";
    QTest::newRow("an item without a link has empty texts and is still added") << "<ul title=a><li>只有字</li></ul>"
                                                                               << "K1 a (K1_1  -> ) | open K1";
    QTest::newRow("a list without a title keeps to its own items")
        << "<ul title=a><li><a href=1.htm>一</a></li></ul><ul><li><a href=2.htm>二</a></li></ul>"
        << "K1 a (K1_1 一 -> 1.htm) / K2  (K2_1 二 -> 2.htm) | open K2";
    QTest::newRow("a page without lists gives no groups") << "<p>没有列表</p>"
                                                          << " | open ";
    QTest::newRow("no body") << QString() << " | open ";
    // Without a ">" the link's tag never ends, so neither target nor text is taken from it.
    QTest::newRow("markup cut off after href: the item is there, without a target") << "<ul title=a><li><a href=x.htm"
                                                                                    << "K1 a (K1_1  -> ) | open K1";
    QTest::newRow("an untitled list keeps its links; the title of the next is its own")
        << "<ul><li><a href=\"x.htm\">X</a></ul><ul title=b><li><a href=y.htm>Y</a></ul>"
        << "K1  (K1_1 x -> x.htm) / K2 b (K2_1 y -> y.htm) | open K2";
    // Keys follow the order in which lists start, so the outer list is K1 although it ends last.
    // Its second link comes after the inner list's end and continues the outer count as K1_2. The
    // open key is that of the list started last, K2.
    QTest::newRow("a nested list is a group of its own; the outer list keeps its later links")
        << "<ul title=a><li><a href=1.htm>一</a><ul title=b><li><a href=2.htm>二</a></li></ul></li>"
           "<li><a href=3.htm>三</a></li></ul>"
        << "K1 a (K1_1 一 -> 1.htm, K1_2 三 -> 3.htm) / K2 b (K2_1 二 -> 2.htm) | open K2";
    QTest::newRow("a title outside the start tag is not the list's")
        << "<ul class=x><li><a href=1.htm>一</a> title=no</li></ul>"
        << "K1  (K1_1 一 -> 1.htm) | open K1";
    QTest::newRow("an item without a link takes no link from the next item")
        << "<ul title=a><li>空</li><li><a href=2.htm>二</a></li></ul>"
        << "K1 a (K1_1  -> , K1_2 二 -> 2.htm) | open K1";
}

void TestResourceTree::readsListsOfThePage()
{
    QFETCH(QString, markup);
    QFETCH(QString, tree);
    QCOMPARE(describe(fillResourceTree(markup)), tree);
}

// Pages far larger than a story site: every list start without a title or an end,
// and every item start without a link, each read by the same rules. (The cost of
// such pages is measured in bench_readers.)
void TestResourceTree::brokenMarkupOfAnySizeIsReadByTheSameRules()
{
    const ResourceTree lists = fillResourceTree(QStringLiteral("<ul").repeated(40000));
    QCOMPARE(lists.groups.size(), 40000);
    QCOMPARE(lists.expandedKey, QStringLiteral("K40000"));
    const ResourceTree items = fillResourceTree(QStringLiteral("<ul title=a>") + QStringLiteral("<li>").repeated(40000)
                                                + QStringLiteral("<a href=x.htm>末</a>"));
    // A failed QCOMPARE returns from the test, so this check and the next guard the indexing
    // below.
    QCOMPARE(items.groups.size(), 1);
    QCOMPARE(items.groups[0].items.size(), 40000);
    QCOMPARE(items.groups[0].items.last().text, QStringLiteral("末"));
    // A null QString equals an empty one here, so this asks only that the first item took no
    // target from the link at the far end.
    QCOMPARE(items.groups[0].items.first().tag, QString());
}

void TestResourceTree::keysAreUniqueAcrossGroupsAndItems()
{
    // Twelve lists: group K12 must not meet item 2 of group 1.
    QString markup;
    // Without the underscore, item 2 of group 1 would be K12 as well.
    for (int g = 1; g <= 12; ++g)
        markup += QStringLiteral("<ul title=g%1><li><a href=a>a</a></li><li><a href=b>b</a></li></ul>").arg(g);
    QSet<QString> keys;
    int nodes = 0;
    // The loop binds to a data member of the returned tree, which keeps the whole temporary alive
    // until the loop ends.
    for (const ResourceGroup &g : fillResourceTree(markup).groups) {
        keys.insert(g.key);
        ++nodes;
        for (const ResourceItem &i : g.items) {
            keys.insert(i.key);
            ++nodes;
        }
    }
    // Twelve groups with two items each give 12 * (1 + 2) = 36 nodes. Checked first, since an
    // empty tree would pass the next comparison as 0 against 0.
    QCOMPARE(nodes, 36);
    // The set drops duplicates, so one repeated key would make it smaller than the node count.
    QCOMPARE(keys.size(), nodes);
}

void TestResourceTree::nodeTargetsResolveAgainstTheStoryFolder()
{
    const ResourceTree tree =
        fillResourceTree(QStringLiteral("<ul title=\"古诗\"><li><a href=\"qianjiashi/003.html\">春晓</a></li></ul>"));
    const QString site = QStringLiteral("http://127.0.0.1:8080");
    QCOMPARE(ResourceSite::indexUrl(site), QStringLiteral("http://127.0.0.1:8080/zhonghuagushi/index.html"));
    QCOMPARE(ResourceSite::nodeUrl(site, tree.groups[0].items[0].tag),
             QStringLiteral("http://127.0.0.1:8080/zhonghuagushi/qianjiashi/003.html"));
    // A group has no tag: it opens the folder itself.
    QCOMPARE(ResourceSite::nodeUrl(site, QString()), QStringLiteral("http://127.0.0.1:8080/zhonghuagushi/"));
    // Local files have no server to answer a folder with its index page.
    QCOMPARE(ResourceSite::nodeUrl(QStringLiteral("file:///opt/qj/site"), QString()),
             QStringLiteral("file:///opt/qj/site/zhonghuagushi/index.html"));
    QCOMPARE(ResourceSite::nodeUrl(QStringLiteral("file:///opt/qj/site"), QStringLiteral("sanzijing/01.html")),
             QStringLiteral("file:///opt/qj/site/zhonghuagushi/sanzijing/01.html"));
}

// Runs without a GUI application, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestResourceTree)
#include "tst_resourcetree.moc"
