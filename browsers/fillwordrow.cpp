/*
 * Looks up the entries holding the character and relabels the row with them, or cuts it back to
 * label 0.
 */
#include "fillwordrow.h"

#include "rowentries.h"
#include "wordrow.h"

void FillWordRow(WordRow &row, QStringView lexicon, const QString &character, int cellWidthPx)
{
    const QStringList entries = RowEntries::Of(lexicon, character);
    if (entries.isEmpty()) {
        row.clearToFirst();
        row.setText(0, RowEntries::NoEntry);
        return;
    }
    row.setLabels(entries, cellWidthPx);
}
