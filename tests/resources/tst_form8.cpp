/*
 * Tests the resources window against fake browser panes, so no page is really loaded. The form's
 * constructor obtains a pane from the platform and sends it to the story index. A test then calls
 * complete() with markup in place of a finished page, and the form builds its tree from the lists
 * found there. Clicks on tree nodes show up as addresses in the pane's navigations, clicks on the
 * bar as navigate signals.
 */
#include "buttonbar.h"
#include "fakeplatform.h"
#include "form8.h"
#include "twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QString Site = QStringLiteral("http://127.0.0.1:8080");
// The groups hold two stories and one. The last address has capitals, which the form is expected
// to turn into lower case when it opens the story.
const QString TwoLists = QStringLiteral(
    "<ul title=\"寓言\"><li><a href=\"yuyan/01.html\">守株待兔</a></li><li><a href=\"yuyan/02.html\">刻舟求剑</a></li></ul>"
    "<ul title=\"神话\"><li><a href=\"Shenhua/01.HTML\">女娲补天</a></li></ul>");

Settings siteSettings()
{
    Settings settings;
    settings.ResourcesSite = Site;
    return settings;
}

QStringList titles(const QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}
} // namespace

class TestForm8 : public QObject
{
    Q_OBJECT
private slots:
    void opensTheStoryIndex();
    void indexFillsTheTreeWithTheLastGroupOpen();
    void clickingANodeOpensItsTarget();
    void laterPagesWithListsLeaveTheTreeAlone();
    void aPageWithoutListsLeavesRoomForALaterOne();
    void nodesCannotBeEdited();
    void barAsksForTheOtherWindows();
};

void TestForm8::opensTheStoryIndex()
{
    // The platform is declared before the form in each test, so that it outlives the form built on
    // it.
    FakePlatform platform(siteSettings());
    Form8 form(platform);
    QCOMPARE(form.windowTitle(), QStringLiteral("青简10.0版--资源"));
    // Construction alone creates the pane and starts the navigation; the form is not shown here.
    QCOMPARE(platform.panes.size(), 1);
    QCOMPARE(platform.panes[0]->navigations, QStringList{Site + "/zhonghuagushi/index.html"});
    QCOMPARE(form.TreeView1->width(), Twips::ToPixels(3135));
    QCOMPARE(form.size(), Twips::Size(14775, 10155));
}

void TestForm8::indexFillsTheTreeWithTheLastGroupOpen()
{
    FakePlatform platform(siteSettings());
    Form8 form(platform);
    platform.panes[0]->complete(TwoLists);

    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(titles(form.TreeView1), (QStringList{"寓言", "神话"}));
    QTreeWidgetItem *fables = form.TreeView1->topLevelItem(0);
    QTreeWidgetItem *myths = form.TreeView1->topLevelItem(1);
    QCOMPARE(fables->data(0, Form8::KeyRole).toString(), QStringLiteral("K1"));
    QCOMPARE(myths->data(0, Form8::KeyRole).toString(), QStringLiteral("K2"));
    QCOMPARE(fables->childCount(), 2);
    QCOMPARE(fables->child(1)->text(0), QStringLiteral("刻舟求剑"));
    QVERIFY(!fables->isExpanded());
    QVERIFY(myths->isExpanded());
    QVERIFY(!fables->icon(0).isNull());
    QVERIFY(!myths->child(0)->icon(0).isNull());
}

void TestForm8::clickingANodeOpensItsTarget()
{
    FakePlatform platform(siteSettings());
    Form8 form(platform);
    form.show();
    FakePane &pane = *platform.panes[0];
    pane.complete(TwoLists);

    // The story comes from the last group because that is the one left expanded; a child of a
    // closed group has no area to click.
    QTreeWidgetItem *story = form.TreeView1->topLevelItem(1)->child(0);
    QTest::mouseClick(form.TreeView1->viewport(), Qt::LeftButton, {},
                      form.TreeView1->visualItemRect(story).center());
    QCOMPARE(pane.navigations.last(), Site + "/zhonghuagushi/shenhua/01.html");

    QTreeWidgetItem *group = form.TreeView1->topLevelItem(0);
    QTest::mouseClick(form.TreeView1->viewport(), Qt::LeftButton, {},
                      form.TreeView1->visualItemRect(group).center());
    // A group opens the story folder itself, with no file name after it.
    QCOMPARE(pane.navigations.last(), Site + "/zhonghuagushi/");
}

void TestForm8::laterPagesWithListsLeaveTheTreeAlone()
{
    FakePlatform platform(siteSettings());
    Form8 form(platform);
    FakePane &pane = *platform.panes[0];
    pane.complete(TwoLists);
    pane.complete(QStringLiteral("<ul title=\"别的\"><li><a href=x.html>x</a></li></ul>"));
    // The same markup again would double the children if the form filled the tree twice, which the
    // count of 1 below rules out.
    pane.complete(TwoLists);

    QCOMPARE(titles(form.TreeView1), (QStringList{"寓言", "神话"}));
    QCOMPARE(form.TreeView1->topLevelItem(1)->childCount(), 1);
}

void TestForm8::aPageWithoutListsLeavesRoomForALaterOne()
{
    FakePlatform platform(siteSettings());
    Form8 form(platform);
    FakePane &pane = *platform.panes[0];
    pane.complete(QStringLiteral("<h1>无法访问此网站</h1>"));
    // A page without lists must not use up the single fill, so that the index can still arrive
    // after a failed load.
    QCOMPARE(form.TreeView1->topLevelItemCount(), 0);
    pane.complete(TwoLists);
    QCOMPARE(titles(form.TreeView1), (QStringList{"寓言", "神话"}));
}

void TestForm8::nodesCannotBeEdited()
{
    FakePlatform platform(siteSettings());
    Form8 form(platform);
    form.show();
    platform.panes[0]->complete(TwoLists);
    QTreeWidgetItem *story = form.TreeView1->topLevelItem(0)->child(0);
    // The item itself now allows editing, so it is left to the tree to refuse F2 and the
    // double-click.
    story->setFlags(story->flags() | Qt::ItemIsEditable);
    form.TreeView1->setCurrentItem(story);
    QTest::keyClick(form.TreeView1, Qt::Key_F2);
    QTest::mouseDClick(form.TreeView1->viewport(), Qt::LeftButton, {},
                       form.TreeView1->visualItemRect(story).center());
    QVERIFY(!form.TreeView1->isPersistentEditorOpen(story));
    QVERIFY(!form.TreeView1->findChild<QLineEdit *>());
}

void TestForm8::barAsksForTheOtherWindows()
{
    FakePlatform platform(siteSettings());
    Form8 form(platform);
    QSignalSpy asked(&form, &Form8::navigate);

    QCOMPARE(form.Command1[7]->text(), QStringLiteral("资源"));
    QVERIFY(!form.Command1[7]->isEnabled());
    const std::pair<QPushButton *, Destination> buttons[] = {
        {form.Command1[0], Destination::StrokeBrowser}, {form.Command1[1], Destination::FrequencyBrowser},
        {form.Command1[2], Destination::Dictation},     {form.Command20, Destination::IdiomChain},
        {form.Command1[4], Destination::VocabularyTest},
    };
    for (const auto &[button, destination] : buttons) {
        QVERIFY(button->isEnabled());
        button->click();
        // takeFirst() removes the recorded signal, so each pass reads the one caused by its own
        // click.
        QCOMPARE(asked.takeFirst().at(0).value<Destination>(), destination);
    }
    QCOMPARE(form.Command20->text(), QStringLiteral("成语接龙"));
}

QTEST_MAIN(TestForm8)
#include "tst_form8.moc"
