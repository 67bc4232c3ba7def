#pragma once

#include <QListView>

// A list view that reports an item click the way the chain window wants it: a
// click on an entry, or the current entry moved by a key.
class IdiomListView : public QListView
{
    Q_OBJECT
public:
    explicit IdiomListView(QWidget *parent = nullptr);

signals:
    void itemClicked(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
