#pragma once

#include "destination.h"

#include <QWidget>

class BrowserPane;
class ButtonBar;
class Platform;
class QTreeWidget;
class QTreeWidgetItem;
struct ResourceTree;

// The online resources window: the story index of the resources site as a tree on
// the left, the story chosen shown in the pane on the right.
class ResourcesWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ResourcesWindow(Platform &platform, QWidget *parent = nullptr);

    // Tree node roles: the node's key and, for a story, its link target.
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int TagRole = Qt::UserRole + 1;

signals:
    void navigate(Destination destination);

private:
    void onIndexLoaded();
    void onNodeClicked(QTreeWidgetItem *node);
    void showTree(const ResourceTree &tree);

    QString m_site;

    ButtonBar *buttonBar = nullptr;
    QTreeWidget *storyTree = nullptr;
    BrowserPane *storyPane = nullptr;
};
