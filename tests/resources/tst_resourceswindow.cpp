/*
 * Tests the resources window without a browser or a server. FakePlatform keeps the panes it makes
 * in panesMade; a fake pane records the addresses it is sent to, and its complete() plays the part
 * of a loaded page with the given markup. Lists in that markup become groups in the story tree,
 * clicks in the tree send the pane on, and clicks in the button bar come out as the navigate
 * signal. The pane is made while the window is constructed, so panesMade[0] may be read only after
 * that.
 */
#include "buttonbar.h"
#include "childnamed.h"
#include "fakeplatform.h"
#include "resourceswindow.h"
#include "twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QString Site = QStringLiteral("http://127.0.0.1:8080");
// Two groups, of two stories and one, so that the groups can be told apart by count. The last link
// has capitals in its folder and extension, for the check of the address it opens.
const QString TwoLists = QStringLiteral("<ul title=\"寓言\"><li><a href=\"yuyan/01.html\">守株待兔</a></li><li><a "
                                        "href=\"yuyan/02.html\">刻舟求剑</a></li></ul>"
                                        "<ul title=\"神话\"><li><a href=\"Shenhua/01.HTML\">女娲补天</a></li></ul>");

Settings siteSettings()
{
    Settings settings;
    settings.resourcesSite = Site;
    return settings;
}

// The captions of the top level only, in tree order; stories are not included.
QStringList titles(const QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}
QTreeWidget *storyTree(const ResourcesWindow &form)
{
    return childNamed<QTreeWidget>(form, QStringLiteral("storyTree"));
}

ButtonBar *buttonBar(const ResourcesWindow &form)
{
    return childNamed<ButtonBar>(form, QStringLiteral("buttonBar"));
}
} // namespace

// Each test builds its own platform and then the window over it. The order matters: locals are
// destroyed in reverse, so the platform outlives the window that holds a reference to it.
class TestResourcesWindow : public QObject
{
    Q_OBJECT
private slots:
    void opensTheStoryIndex();
    void theStoryTakesTheRoomTheWindowGains_data();
    void theStoryTakesTheRoomTheWindowGains();
    void indexFillsTheTreeWithTheLastGroupOpen();
    void clickingANodeOpensItsTarget();
    void laterPagesWithListsLeaveTheTreeAlone();
    void aPageWithoutListsLeavesRoomForALaterOne();
    void nodesCannotBeEdited();
    void barAsksForTheOtherWindows();
};

void TestResourcesWindow::opensTheStoryIndex()
{
    FakePlatform platform(siteSettings());
    ResourcesWindow form(platform);
    QCOMPARE(form.windowTitle(), QStringLiteral("青简10.0版--资源"));
    QCOMPARE(platform.panesMade.size(), 1);
    // The index is asked for during construction, before the window is shown, and just once.
    QCOMPARE(platform.panesMade[0]->navigations, QStringList{Site + "/zhonghuagushi/index.html"});
    QCOMPARE(storyTree(form)->width(), Twips::toPixels(3135));
    QCOMPARE(form.size(), Twips::size(14775, 10155));
}

// The first row is the size the window opens with, the second is larger both ways, so a layout
// that is right only at the opening size fails.
void TestResourcesWindow::theStoryTakesTheRoomTheWindowGains_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as it opens") << Twips::size(14775, 10155);
    QTest::newRow("grown") << QSize(1600, 1000);
}

void TestResourcesWindow::theStoryTakesTheRoomTheWindowGains()
{
    QFETCH(QSize, size);
    FakePlatform platform(siteSettings());
    ResourcesWindow form(platform);
    form.resize(size);
    form.show();
    // The geometries below are read once the window is on screen, when its layout has been
    // applied.
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QRect bar = buttonBar(form)->geometry();
    const QRect tree = storyTree(form)->geometry();
    const QRect story = platform.panesMade[0]->view()->geometry();
    QCOMPARE(bar.topLeft(), QPoint(0, 0));
    QCOMPARE(bar.height(), Twips::toPixels(495));
    // QRect's bottom() and right() name the last pixel inside, hence the + 1 for the neighbour's
    // edge. The tree keeps its width and takes the height under the bar.
    QCOMPARE(tree, QRect(0, bar.bottom() + 1, Twips::toPixels(3135), size.height() - bar.height()));
    // The extra width goes to the story alone. If 15 twips make a pixel, the tree is 209 wide and
    // the bar 33 high, so at 1600 by 1000 the story is 1391 by 967.
    QCOMPARE(story, QRect(tree.right() + 1, tree.top(), size.width() - tree.width(), tree.height()));
}

void TestResourcesWindow::indexFillsTheTreeWithTheLastGroupOpen()
{
    FakePlatform platform(siteSettings());
    ResourcesWindow form(platform);
    // The tree is filled during this call, as the checks follow without waiting.
    platform.panesMade[0]->complete(TwoLists);

    QCOMPARE(titles(storyTree(form)), (QStringList{"寓言", "神话"}));
    QTreeWidgetItem *fables = storyTree(form)->topLevelItem(0);
    QTreeWidgetItem *myths = storyTree(form)->topLevelItem(1);
    // Keys count the groups from 1, in the order of the lists on the page.
    QCOMPARE(fables->data(0, ResourcesWindow::KeyRole).toString(), QStringLiteral("K1"));
    QCOMPARE(myths->data(0, ResourcesWindow::KeyRole).toString(), QStringLiteral("K2"));
    QCOMPARE(fables->childCount(), 2);
    QCOMPARE(fables->child(1)->text(0), QStringLiteral("刻舟求剑"));
    // Only the last group is left open; the earlier one has its stories but stays folded.
    QVERIFY(!fables->isExpanded());
    QVERIFY(myths->isExpanded());
    QVERIFY(!fables->icon(0).isNull());
    QVERIFY(!myths->child(0)->icon(0).isNull());
}

void TestResourcesWindow::clickingANodeOpensItsTarget()
{
    FakePlatform platform(siteSettings());
    ResourcesWindow form(platform);
    // The clicks below aim at positions taken from visualItemRect(), so the tree has to be shown
    // and laid out.
    form.show();
    FakePane &pane = *platform.panesMade[0];
    pane.complete(TwoLists);

    // Taken from the second group because that one is open; a story in a folded group has no place
    // to click on.
    QTreeWidgetItem *story = storyTree(form)->topLevelItem(1)->child(0);
    QTest::mouseClick(storyTree(form)->viewport(), Qt::LeftButton, {}, storyTree(form)->visualItemRect(story).center());
    // The link was written Shenhua/01.HTML: the address is lower case and continues from the
    // folder of the index.
    QCOMPARE(pane.navigations.last(), Site + "/zhonghuagushi/shenhua/01.html");

    QTreeWidgetItem *group = storyTree(form)->topLevelItem(0);
    QTest::mouseClick(storyTree(form)->viewport(), Qt::LeftButton, {}, storyTree(form)->visualItemRect(group).center());
    // A group leads to the folder itself, without index.html.
    QCOMPARE(pane.navigations.last(), Site + "/zhonghuagushi/");
}

void TestResourcesWindow::laterPagesWithListsLeaveTheTreeAlone()
{
    FakePlatform platform(siteSettings());
    ResourcesWindow form(platform);
    FakePane &pane = *platform.panesMade[0];
    pane.complete(TwoLists);
    // A different list is tried first and the same lists after it, so neither new groups nor
    // repeated ones may be added.
    pane.complete(QStringLiteral("<ul title=\"别的\"><li><a href=x.html>x</a></li></ul>"));
    pane.complete(TwoLists);

    QCOMPARE(titles(storyTree(form)), (QStringList{"寓言", "神话"}));
    // Also rules out stories being appended to a group that already exists.
    QCOMPARE(storyTree(form)->topLevelItem(1)->childCount(), 1);
}

// What closes the tree to later pages is having been filled, not having seen a first page. An
// error page must therefore leave it open for the index that loads afterwards.
void TestResourcesWindow::aPageWithoutListsLeavesRoomForALaterOne()
{
    FakePlatform platform(siteSettings());
    ResourcesWindow form(platform);
    FakePane &pane = *platform.panesMade[0];
    pane.complete(QStringLiteral("<h1>无法访问此网站</h1>"));
    QCOMPARE(storyTree(form)->topLevelItemCount(), 0);
    pane.complete(TwoLists);
    QCOMPARE(titles(storyTree(form)), (QStringList{"寓言", "神话"}));
}

void TestResourcesWindow::nodesCannotBeEdited()
{
    FakePlatform platform(siteSettings());
    ResourcesWindow form(platform);
    form.show();
    platform.panesMade[0]->complete(TwoLists);
    QTreeWidgetItem *story = storyTree(form)->topLevelItem(0)->child(0);
    // Tree items are not editable by default, so without this flag the test would pass whatever
    // the tree did. With it, only the tree's own handling of keys and clicks can keep an editor
    // from opening.
    story->setFlags(story->flags() | Qt::ItemIsEditable);
    storyTree(form)->setCurrentItem(story);
    // F2 and a double click are the usual ways to start editing an item.
    QTest::keyClick(storyTree(form), Qt::Key_F2);
    QTest::mouseDClick(storyTree(form)->viewport(), Qt::LeftButton, {},
                       storyTree(form)->visualItemRect(story).center());
    QVERIFY(!storyTree(form)->isPersistentEditorOpen(story));
    // Qt's standard editor for text is a QLineEdit placed inside the view, so finding none means
    // that no edit began.
    QVERIFY(storyTree(form)->findChildren<QLineEdit *>().isEmpty());
}

void TestResourcesWindow::barAsksForTheOtherWindows()
{
    FakePlatform platform(siteSettings());
    ResourcesWindow form(platform);
    QSignalSpy asked(&form, &ResourcesWindow::navigate);

    QCOMPARE(buttonBar(form)->buttonFor(Destination::Resources)->text(), QStringLiteral("资源"));
    // The window's own button cannot be pressed, while those of the other windows are enabled.
    QVERIFY(!buttonBar(form)->buttonFor(Destination::Resources)->isEnabled());
    // Each button is paired with the destination it must ask for, so two buttons wired the wrong
    // way round would fail.
    const std::pair<QPushButton *, Destination> buttons[] = {
        {buttonBar(form)->buttonFor(Destination::StrokeBrowser), Destination::StrokeBrowser},
        {buttonBar(form)->buttonFor(Destination::FrequencyBrowser), Destination::FrequencyBrowser},
        {buttonBar(form)->buttonFor(Destination::Dictation), Destination::Dictation},
        {buttonBar(form)->buttonFor(Destination::IdiomChain), Destination::IdiomChain},
        {buttonBar(form)->buttonFor(Destination::VocabularyTest), Destination::VocabularyTest},
    };
    for (const auto &[button, destination] : buttons) {
        QVERIFY(button->isEnabled());
        button->click();
        // takeFirst() also removes the signal from the spy, so the next round reads its own click
        // and not this one.
        QCOMPARE(asked.takeFirst().at(0).value<Destination>(), destination);
    }
    QCOMPARE(buttonBar(form)->buttonFor(Destination::IdiomChain)->text(), QStringLiteral("成语接龙"));
}

QTEST_MAIN(TestResourcesWindow)
#include "tst_resourceswindow.moc"
