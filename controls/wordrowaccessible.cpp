/*
 * Exposes the labels painted by a row as accessible children. The factory makes a
 * WordRowAccessible for a row, which creates a label interface when a child is first asked for and
 * remembers its id by index. Label interfaces hold only the row and an index, and query the row at
 * each call.
 */
#include "wordrowaccessible.h"

#include "wordrow.h"

#include <QPointer>

namespace {

// One label of a row. Reads everything from the row, so it stays right when the
// row is refilled; a label index the row no longer has is invalid.
class WordRowLabelAccessible : public QAccessibleInterface
{
public:
    WordRowLabelAccessible(WordRow *row, int index)
        : m_row(row)
        , m_index(index)
    { }

    // The guarded pointer turns null when the row is destroyed, so an interface that outlives it
    // reports itself invalid.
    bool isValid() const override { return m_row && m_index < m_row->count(); }
    // A label is only painted, so there is no QObject to return.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_row ? m_row->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_row ? QAccessible::queryAccessibleInterface(m_row.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? m_row->text(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_row->labelRect(m_index);
        // Accessibility rectangles are in screen coordinates, while labelRect() is relative to the
        // row.
        return QRect(m_row->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        s.readOnly = true;
        const QRect local = m_row->labelRect(m_index);
        // A label scrolled out of the row still exists for the reader, but is marked as offscreen.
        if (!m_row->isVisible() || !m_row->rect().intersects(local))
            s.offscreen = true;
        return s;
    }

private:
    QPointer<WordRow> m_row;
    int m_index;
};

QAccessibleInterface *wordRowFactory(const QString &className, QObject *object)
{
    // The name check is what makes the cast to WordRow valid.
    if (className == QLatin1String("WordRow") && object && object->isWidgetType())
        return new WordRowAccessible(static_cast<WordRow *>(object));
    return nullptr;
}

} // namespace

WordRowAccessible::WordRowAccessible(WordRow *row)
    : QAccessibleWidget(row, QAccessible::Grouping)
{ }

WordRowAccessible::~WordRowAccessible()
{
    // Registering the children handed them to Qt's cache under their ids, so they are deleted
    // through it, not directly.
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

void WordRowAccessible::installFactory()
{
    // Each row's constructor calls this; the static local limits the registration to the first
    // call.
    static const bool installed = [] {
        QAccessible::installFactory(wordRowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

WordRow *WordRowAccessible::row() const
{
    return static_cast<WordRow *>(widget());
}

int WordRowAccessible::childCount() const
{
    return row()->count();
}

QAccessibleInterface *WordRowAccessible::child(int index) const
{
    // Checked before the cache, which may still hold entries for labels the row has since dropped.
    if (index < 0 || index >= row()->count())
        return nullptr;
    auto found = m_children.constFind(index);
    // An index seen before returns the same interface, even after the row has been refilled, so a
    // reader's reference stays usable.
    if (found != m_children.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *label = new WordRowLabelAccessible(row(), index);
    m_children.insert(index, QAccessible::registerAccessibleInterface(label));
    return label;
}

int WordRowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // The cache stores ids, not pointers, so the comparison goes by id.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    for (auto it = m_children.constBegin(); it != m_children.constEnd(); ++it) {
        // A remembered label beyond the row's present end no longer counts as a child.
        if (it.value() == id)
            return it.key() < row()->count() ? it.key() : -1;
    }
    return -1;
}

QAccessibleInterface *WordRowAccessible::childAt(int x, int y) const
{
    // Converts the screen position to row coordinates for the hit test; a point on no label gives
    // null.
    const int index = row()->labelAt(row()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}
