#include "dictationphrase.h"

#include "placeholder.h"

QString dictationPhrase(const QString &entry, const QString &firstWordLabel)
{
    if (firstWordLabel.trimmed().isEmpty())
        return entry;
    const QString stop = QStringLiteral("。");
    if (charactersOf(entry).size() > 1)
        return entry + stop + entry + stop + entry;
    return entry + stop + QString(firstWordLabel).replace(Placeholder, entry) + QStringLiteral("的") + entry;
}
