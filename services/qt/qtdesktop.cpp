/*
 * Passes a target to the desktop only when it makes a valid, non-empty URL.
 */
#include "qtdesktop.h"

#include "targeturl.h"

#include <QDesktopServices>

bool QtDesktop::openExternal(const QString &target)
{
    const QUrl url = targetUrl(target);
    return url.isValid() && !url.isEmpty() && QDesktopServices::openUrl(url);
}
