#include "idiomlistmodel.h"

#include "idiomlist.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace {
// A small jade seal before each idiom, as the list's one small icon.
QIcon sealIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x2f, 0x6b, 0x4f));
    painter.setBrush(QColor(0x8f, 0xc9, 0xa3));
    painter.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 2, 2);
    return QIcon(pixmap);
}
} // namespace

IdiomListModel::IdiomListModel(const IdiomList &idioms, QObject *parent)
    : QAbstractListModel(parent)
    , m_idioms(idioms)
    , m_icon(sealIcon())
{ }

int IdiomListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_idioms.size());
}

QVariant IdiomListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_idioms.size())
        return {};
    const IdiomList::Entry &entry = m_idioms.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entry.text;
    case Qt::ForegroundRole:
        return QColor(entry.mark == IdiomList::Mark::Red ? Qt::red : Qt::black);
    case Qt::DecorationRole:
        return m_icon;
    default:
        return {};
    }
}

void IdiomListModel::marksChanged()
{
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::ForegroundRole});
}
