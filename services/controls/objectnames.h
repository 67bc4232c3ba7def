#pragma once

#include <QObject>

#include <initializer_list>
#include <utility>

// Gives each control its object name, the name by which screen readers, scripts and
// tests find it (Qt's findChild). Controls not made (null) are passed over.
inline void setObjectNames(std::initializer_list<std::pair<QObject *, const char *>> controls)
{
    for (const auto &[control, name] : controls) {
        if (control)
            control->setObjectName(QLatin1String(name));
    }
}
