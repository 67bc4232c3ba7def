/*
 * Tests for an absolute path first, because "/a#1" parsed as a URL would lose "#1" to the
 * fragment.
 */
#include "targeturl.h"

#include <QFileInfo>

QUrl targetUrl(const QString &target)
{
    if (QFileInfo(target).isAbsolute())
        return QUrl::fromLocalFile(target);
    return QUrl(target, QUrl::TolerantMode);
}
