#include "resourceswindow.h"

#include "browserpane.h"
#include "browserpanes.h"
#include "buttonbar.h"
#include "objectnames.h"
#include "platform.h"
#include "programversion.h"
#include "resourcetree.h"
#include "storyicons.h"
#include "twips.h"
#include "windowframe.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr double WidthTwips = 14775;
constexpr double HeightTwips = 10155;
constexpr double BarHeightTwips = 495;
constexpr double TreeWidthTwips = 3135;
} // namespace

ResourcesWindow::ResourcesWindow(Platform &platform, QWidget *parent)
    : QWidget(parent)
    , m_site(platform.settings().resourcesSite)
{
    WindowFrame{ProgramVersion::chineseTitle() + QStringLiteral("--资源"), WidthTwips, HeightTwips,
                WindowFrame::Sizing::Resizable}
        .applyTo(*this);

    buttonBar = named(new ButtonBar({{QStringLiteral("笔画分类"), Destination::StrokeBrowser},
                                     {QStringLiteral("词频分类"), Destination::FrequencyBrowser},
                                     {QStringLiteral("听写汉字"), Destination::Dictation},
                                     {QStringLiteral("成语接龙"), Destination::IdiomChain},
                                     {QStringLiteral("识字量测试"), Destination::VocabularyTest},
                                     {QStringLiteral("资源"), Destination::Resources, false},
                                     {QStringLiteral("学习进度"), Destination::Progress}},
                                    this),
                      QStringLiteral("buttonBar"));
    buttonBar->setButtonHeight(Twips::toPixels(BarHeightTwips));
    connect(buttonBar, &ButtonBar::requested, this, &ResourcesWindow::navigate);

    storyTree = named(new QTreeWidget(this), QStringLiteral("storyTree"));
    storyTree->setHeaderHidden(true);
    storyTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    storyTree->setAccessibleName(QStringLiteral("故事目录"));
    storyTree->setFixedWidth(Twips::toPixels(TreeWidthTwips));
    connect(storyTree, &QTreeWidget::itemClicked, this, &ResourcesWindow::onNodeClicked);
    // Enter on a node opens it as a click does.
    connect(storyTree, &QTreeWidget::itemActivated, this, &ResourcesWindow::onNodeClicked);

    storyPane = named(platform.panes().createPane(this), QStringLiteral("storyPane"));
    storyPane->view()->show();
    connect(storyPane, &BrowserPane::documentComplete, this, &ResourcesWindow::onIndexLoaded);
    storyPane->navigate(ResourceSite::indexUrl(m_site));

    // The bar across the top; under it the tree keeps its width and the story
    // takes whatever the window has beyond it.
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(storyTree);
    body->addWidget(storyPane->view(), 1);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(buttonBar);
    window->addLayout(body, 1);
}

void ResourcesWindow::onIndexLoaded()
{
    // Guards against the window being closed and destroyed before the body is delivered. The
    // handler runs for later pages too, and a page without lists leaves the tree empty for the
    // next one to fill.
    const QPointer<ResourcesWindow> self(this);
    storyPane->readBody([self](const QString &body) {
        // The tree is filled once per opening, from the first page that holds lists
        // (the index, or whatever page the pane shows when the site is out of
        // reach). Lists of later pages, such as a story opened from the tree, are
        // ignored: their group keys would repeat those already in the tree.
        if (self && self->storyTree->topLevelItemCount() == 0)
            self->showTree(fillResourceTree(body));
    });
}

void ResourcesWindow::showTree(const ResourceTree &tree)
{
    const QIcon groupIcon = StoryIcons::group();
    const QIcon itemIcon = StoryIcons::item();
    for (const ResourceGroup &group : tree.groups) {
        // The parent passed to the constructor attaches the node and owns it from then on.
        auto *groupNode = new QTreeWidgetItem(storyTree, {group.title});
        groupNode->setData(0, KeyRole, group.key);
        groupNode->setIcon(0, groupIcon);
        for (const ResourceItem &item : group.items) {
            auto *itemNode = new QTreeWidgetItem(groupNode, {item.text});
            itemNode->setData(0, KeyRole, item.key);
            // Set on story nodes alone; this is the value onNodeClicked turns into an address.
            itemNode->setData(0, TagRole, item.tag);
            itemNode->setIcon(0, itemIcon);
        }
        // Compares keys and not titles, since titles may be empty or repeated. The match is the
        // last group, such as K4 of four.
        groupNode->setExpanded(group.key == tree.expandedKey);
    }
}

void ResourcesWindow::onNodeClicked(QTreeWidgetItem *node)
{
    // A story tag "a.html" gives the site followed by "/zhonghuagushi/a.html". A group node has no
    // tag, so its empty string opens the folder.
    storyPane->navigate(ResourceSite::nodeUrl(m_site, node->data(0, TagRole).toString()));
}
