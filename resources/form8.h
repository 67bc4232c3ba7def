#pragma once

#include "destination.h"

#include <QWidget>

#include <array>

class BrowserPane;
class ButtonBar;
class Platform;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct ResourceTree;

// The online resources window: the story index of the resources site as a tree on
// the left, the story chosen shown in the pane on the right.
class Form8 : public QWidget
{
    Q_OBJECT
public:
    explicit Form8(Platform &platform, QWidget *parent = nullptr);

    // Tree node roles: the node's key and, for a story, its link target.
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int TagRole = Qt::UserRole + 1;

    ButtonBar *Bar;
    // The bar's buttons under their own names; Command1[3], [5] and [6] do not exist.
    std::array<QPushButton *, 8> Command1{};
    QPushButton *Command20;
    QTreeWidget *TreeView1;
    BrowserPane *WebBrowser1;

signals:
    void navigate(Destination destination);

private:
    void WebBrowser1_DocumentComplete();
    void TreeView1_NodeClick(QTreeWidgetItem *node);
    void showTree(const ResourceTree &tree);

    QString m_site;
};
