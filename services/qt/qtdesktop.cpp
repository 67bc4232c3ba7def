/*
 * Resolves the target with targetUrl and silently drops an invalid or empty URL.
 */
#include "qtdesktop.h"

#include "targeturl.h"

#include <QDesktopServices>

void QtDesktop::openExternal(const QString &target)
{
    const QUrl url = targetUrl(target);
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}
