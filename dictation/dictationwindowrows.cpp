// The word context panel of the dictation window: the three rows of words, idioms
// and poem lines holding the dictated entry, revealing it, scrolling, and the
// lookups from the rows and the tiles.
#include "dictationwindow.h"

#include "desktop.h"
#include "lexicon.h"
#include "dictationstate.h"
#include "lookupurls.h"
#include "placeholder.h"
#include "platform.h"
#include "tierlistview.h"
#include "twips.h"
#include "wordpanel.h"
#include "wordrow.h"
#include "writinggrid.h"

#include <QLabel>

// The order is that of WordPanel::Rows: index r here and index r of the texts mean the same row.
std::array<WordRow *, 3> DictationWindow::rows() const
{
    return {wordsStrip.row, idiomsStrip.row, poemsStrip.row};
}

void DictationWindow::fillWordRows(const WordPanel::Rows &texts)
{
    for (int r = 0; r < WordPanel::RowCount; ++r) {
        WordRow *row = rows()[r];
        row->clearToFirst();
        row->setOrigin(m_rowOrigin);
        // A list holding nothing but the NothingFound text is shown as an empty row, so the
        // learner does not see that text as an entry.
        row->showEntries(texts[r] == QStringList{Lexicon::NothingFound} ? QStringList() : texts[r], WordRow::cellWidth());
    }
}

// Puts the full texts into the labels that fillWordRows made. When the entry heads the words,
// label 0 is set again with a width of one cell per character.
void DictationWindow::showRevealedRows(const WordPanel::Rows &texts, const QStringList &hints, bool entryHeadsWords)
{
    const QString &entry = m_session.currentEntry();
    if (entryHeadsWords)
        wordsStrip.row->setLabel(0, entry, int(charactersOf(entry).size()) * WordRow::cellWidth());
    for (int r = 0; r < WordPanel::RowCount; ++r) {
        WordRow *row = rows()[r];
        for (int i = 0; i < texts[r].size(); ++i) {
            // Labels that already show the right text are left alone.
            if (row->text(i) != texts[r][i])
                row->setText(i, texts[r][i]);
        }
    }
    // A hint without a new text is emptied, since value() gives an empty string past the end.
    for (int k = 0; k < hintLabels.size(); ++k)
        hintLabels[k]->setText(hints.value(k));
}

// The label's text goes through fillEntry with the current entry first, as in searchRowLabel, so
// what is spoken and what is searched for agree.
void DictationWindow::speakRowLabel(WordRow *row, int index)
{
    speak(fillEntry(row->text(index), m_session.currentEntry()));
}

void DictationWindow::searchRowLabel(WordRow *row, int index)
{
    const QString term = fillEntry(row->text(index), m_session.currentEntry());
    m_platform.desktop().openExternal(LookupUrls::searchDesktop(m_platform.settings(), term));
}

// k was fixed when the tile was made, so it is checked against the tiles there are now.
void DictationWindow::searchTile(int k)
{
    if (k < 0 || k >= tiles.size())
        return;
    m_platform.desktop().openExternal(LookupUrls::searchDesktop(m_platform.settings(), tiles[k]->text()));
}
