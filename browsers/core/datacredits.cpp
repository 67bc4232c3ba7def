/*
 * Reads the two credit files in a fixed order, voice first, and skips one that cannot be opened or
 * holds only white space.
 */
#include "datacredits.h"

#include "appdir.h"

#include <QFile>

QStringList dataCredits(const AppDir &dir)
{
    QStringList credits;
    for (const char *name : {"voice-credit.txt", "strokes-credit.txt"}) {
        QFile file(dir.shippedFilePath(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll()).trimmed();
        if (!text.isEmpty())
            credits.append(text);
    }
    return credits;
}
