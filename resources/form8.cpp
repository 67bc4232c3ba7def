/*
 * Shows an online story index as a tree beside a browser pane. The constructor builds the controls
 * and sends the pane to the index page; when a page has loaded, its body is read, parsed into
 * groups and items, and turned into tree nodes if the tree is still empty. Clicking or activating
 * a node then sends the same pane to the address made from the site and the node's stored target.
 * Requests from the button bar are passed on through the navigate signal.
 */
#include "form8.h"

#include "browserpane.h"
#include "buttonbar.h"
#include "platform.h"
#include "resourcetree.h"
#include "storyicons.h"
#include "twips.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {
constexpr double WidthTwips = 14775;
constexpr double HeightTwips = 10155;
constexpr double BarHeightTwips = 495;
constexpr double TreeWidthTwips = 3135;
} // namespace

// With CustomizeWindowHint the title bar gets just the listed parts, so there is no maximize
// button.
Form8::Form8(Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_site(platform.settings().ResourcesSite)
{
    setWindowTitle(QStringLiteral("青简10.0版--资源"));
    resize(Twips::Size(WidthTwips, HeightTwips));
    // Centring uses rect(), so it has to follow resize(). Without a primary screen the position is
    // left to the system.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Bar = new ButtonBar({{QStringLiteral("笔画分类"), Destination::StrokeBrowser},
                         {QStringLiteral("词频分类"), Destination::FrequencyBrowser},
                         {QStringLiteral("听写汉字"), Destination::Dictation},
                         {QStringLiteral("成语接龙"), Destination::IdiomChain},
                         {QStringLiteral("识字量测试"), Destination::VocabularyTest},
                         {QStringLiteral("资源"), Destination::Resources, false}},
                        this);
    Command1[0] = Bar->button(0);
    Command1[1] = Bar->button(1);
    Command1[2] = Bar->button(2);
    // From here array slots and bar positions part: bar button 3 has its own member, and button 5
    // goes into slot 7.
    Command20 = Bar->button(3);
    Command1[4] = Bar->button(4);
    Command1[7] = Bar->button(5);
    Bar->setGeometry(Twips::Rect(0, 0, WidthTwips, BarHeightTwips));
    Bar->setButtonHeight(Twips::ToPixels(BarHeightTwips));
    connect(Bar, &ButtonBar::requested, this, &Form8::navigate);

    // The tree and the pane share the height below the bar: 10155 - 495 = 9660 twips.
    const double bodyHeight = HeightTwips - BarHeightTwips;
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setAccessibleName(QStringLiteral("故事目录"));
    TreeView1->setGeometry(Twips::Rect(0, BarHeightTwips, TreeWidthTwips, bodyHeight));
    connect(TreeView1, &QTreeWidget::itemClicked, this, &Form8::TreeView1_NodeClick);
    // Enter on a node opens it as a click does.
    connect(TreeView1, &QTreeWidget::itemActivated, this, &Form8::TreeView1_NodeClick);

    WebBrowser1 = platform.CreatePane(this);
    WebBrowser1->view()->setGeometry(
        Twips::Rect(TreeWidthTwips, BarHeightTwips, WidthTwips - TreeWidthTwips, bodyHeight));
    WebBrowser1->view()->show();
    // Connected before the first navigation so that the completion of the index page is not
    // missed.
    connect(WebBrowser1, &BrowserPane::DocumentComplete, this, &Form8::WebBrowser1_DocumentComplete);
    WebBrowser1->Navigate(ResourceSite::IndexUrl(m_site));
}

void Form8::WebBrowser1_DocumentComplete()
{
    // The body arrives through a callback that may run after the window is gone; the guarded
    // pointer then reads as null and the callback does nothing.
    const QPointer<Form8> self(this);
    WebBrowser1->ReadBody([self](const QString &body) {
        // The tree is filled once per opening, from the first page that holds lists
        // (the index, or whatever page the pane shows when the site is out of
        // reach). Lists of later pages, such as a story opened from the tree, are
        // ignored: their group keys would repeat those already in the tree.
        if (self && self->TreeView1->topLevelItemCount() == 0)
            self->showTree(FillResourceTree(body));
    });
}

void Form8::showTree(const ResourceTree &tree)
{
    const QIcon groupIcon = StoryIcons::Group();
    const QIcon itemIcon = StoryIcons::Item();
    for (const ResourceGroup &group : tree.groups) {
        // Constructing a node with a parent inserts it there and hands over ownership, so nothing
        // is deleted here.
        auto *groupNode = new QTreeWidgetItem(TreeView1, {group.title});
        groupNode->setData(0, KeyRole, group.key);
        groupNode->setIcon(0, groupIcon);
        for (const ResourceItem &item : group.items) {
            auto *itemNode = new QTreeWidgetItem(groupNode, {item.text});
            itemNode->setData(0, KeyRole, item.key);
            itemNode->setData(0, TagRole, item.tag);
            itemNode->setIcon(0, itemIcon);
        }
        // With three groups the expanded key is K3, so the first two start collapsed.
        groupNode->setExpanded(group.key == tree.expandedKey);
    }
}

void Form8::TreeView1_NodeClick(QTreeWidgetItem *node)
{
    // Group nodes were given no TagRole, so their data converts to an empty string and the address
    // is the story folder itself.
    WebBrowser1->Navigate(ResourceSite::NodeUrl(m_site, node->data(0, TagRole).toString()));
}
