#pragma once

#include <QAccessibleWidget>
#include <QHash>

class WordRow;

// Screen readers see a WordRow as a group whose children are its labels, each a
// piece of static text named by its text, so the painted labels read like the
// separate labels they stand for.
class WordRowAccessible : public QAccessibleWidget
{
public:
    explicit WordRowAccessible(WordRow *row);
    ~WordRowAccessible() override;

    // Registers the factory once per process.
    static void installFactory();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    WordRow *row() const;

    // Child interfaces are created on demand and live as long as this one.
    mutable QHash<int, QAccessible::Id> m_children;
};
