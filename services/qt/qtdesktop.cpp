#include "qtdesktop.h"

#include "targeturl.h"

#include <QDesktopServices>

void QtDesktop::OpenExternal(const QString &target)
{
    const QUrl url = TargetUrl(target);
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}
