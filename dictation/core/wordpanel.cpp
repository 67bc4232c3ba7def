/*
 * Builds label texts with the dictated entry hidden and puts the entry back on reveal. The panel
 * and the printed sheet share one search-and-hide helper and differ in how many hits they take and
 * in joining them. Revealing changes the caller's rows and hints in place.
 */
#include "wordpanel.h"

#include "lexicon.h"
#include "placeholder.h"

namespace WordPanel {

namespace {
QStringList hiddenEntries(QStringView source, const QString &entry, qsizetype limit)
{
    QStringList texts;
    const QList<Lexicon::Hit> hits = Lexicon::entriesContaining(source, entry, limit);
    texts.reserve(hits.size());
    for (const Lexicon::Hit &hit : hits)
        texts.append(hideEntry(hit.entry, entry));
    return texts;
}

void fillAll(QStringList &texts, const QString &entry)
{
    for (QString &text : texts)
        text = fillEntry(text, entry);
}
} // namespace

QStringList rowTexts(QStringView source, const QString &entry)
{
    // -1 sets no limit, whereas the printed sheet stops at 3.
    return hiddenEntries(source, entry, -1);
}

bool revealEntry(Rows &rows, QStringList &hints, const QString &entry)
{
    bool labelZeroReplaced = false;
    const bool severalCharacters = charactersOf(entry).size() > 1;
    if (severalCharacters) {
        QStringList &words = rows[Words];
        // Makes sure words[0] exists. The blank label holds no placeholder, so the next test turns
        // it into the entry.
        if (words.isEmpty())
            words.append(QString());
        if (!words[0].contains(Placeholder)) {
            words[0] = entry;
            labelZeroReplaced = true;
        }
    }
    // Runs after the test on label 0, which needs the placeholders still in place.
    for (QStringList &row : rows)
        fillAll(row, entry);
    if (!severalCharacters)
        fillAll(hints, entry);
    return labelZeroReplaced;
}

QString hiddenWords(QStringView wordsText, const QString &character)
{
    return hiddenEntries(wordsText, character, 3).join(QStringLiteral("&nbsp; "));
}

} // namespace WordPanel
