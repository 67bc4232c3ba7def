#pragma once

#include <QFile>

// Whether this process has a library whose path contains name loaded, as the system
// sees it (/proc/self/maps): what start-up loaded, a plugin included.
inline bool libraryLoaded(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}
