#pragma once

#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>

// A control's object name is the name by which screen readers, scripts and tests find
// it (Qt's findChild). Two shapes: named() as the control is made (names computed in
// a loop included), setObjectNames() as a table once a window's controls are made.

template <typename Control>
Control *named(Control *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}

// Controls not made (null) are passed over.
inline void setObjectNames(std::initializer_list<std::pair<QObject *, const char *>> controls)
{
    for (const auto &[control, name] : controls) {
        if (control)
            control->setObjectName(QLatin1String(name));
    }
}
