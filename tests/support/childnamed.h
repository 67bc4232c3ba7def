#pragma once

#include <QObject>
#include <QString>

#include <cstdlib>

// The child of parent named name, found the way a screen reader or a script finds
// a control. A control that is not there stops the test at once, naming it, rather
// than failing later on a null pointer.
template <typename T>
T *childNamed(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qFatal("%s has no %s",
               qPrintable(parent.objectName().isEmpty() ? QString::fromLatin1(parent.metaObject()->className())
                                                        : parent.objectName()),
               qPrintable(name));
    return found;
}

// The child of parent named name, or null: for a control a window makes only in some
// cases, where the test asks whether it is there.
template <typename T>
T *childNamedIfAny(const QObject &parent, const QString &name)
{
    return parent.findChild<T *>(name);
}

// The base of a window's test accessor: its controls, found by their object names.
class ControlsByName
{
public:
    explicit ControlsByName(const QObject &window)
        : m_window(window)
    { }

protected:
    template <typename T>
    T *find(const char *name) const
    {
        return childNamed<T>(m_window, QLatin1String(name));
    }

    const QObject &m_window;
};
