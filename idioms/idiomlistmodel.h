#pragma once

#include <QAbstractListModel>
#include <QIcon>

class IdiomList;

// The idiom list as rows of a list view: the idiom's text, the small icon, and red
// or black after the entry's mark. It reads the list it was given on every paint,
// so marks set by a search show after marksChanged().
class IdiomListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit IdiomListModel(const IdiomList &idioms, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void marksChanged();

private:
    const IdiomList &m_idioms;
    QIcon m_icon;
};
