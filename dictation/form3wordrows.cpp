// The word context panel of the dictation window: the three rows of words, idioms
// and poem lines holding the dictated entry, revealing it, scrolling, and the
// lookups from the rows and the tiles.
#include "form3.h"

#include "desktop.h"
#include "dictationstate.h"
#include "lookupurls.h"
#include "placeholder.h"
#include "platform.h"
#include "tierlistview.h"
#include "wordpanel.h"
#include "wordrow.h"
#include "writinggrid.h"

#include <QLabel>

// The order words, idioms, poems must match the sources in fillWordRows and the texts in tihuan,
// which are paired with these rows by index.
std::array<WordRow *, 3> Form3::rows() const
{
    return {Label1, Label6, Label7};
}

// Each row is cut back to its first label and returned to its origin before filling, so no label
// or scroll offset of the previous entry remains. An entry without matches shows the NothingFound
// text in label 0.
void Form3::fillWordRows(const QString &entry)
{
    const std::array<const QString *, 3> sources = {&m_wordsText, &m_idiomsText, &m_poemsText};
    const int cell = Label2->width();
    for (int r = 0; r < WordPanel::RowCount; ++r) {
        WordRow *row = rows()[r];
        row->clearToFirst();
        row->setOrigin(RowOrigin);
        const QStringList texts = WordPanel::RowTexts(*sources[r], entry);
        if (texts.isEmpty())
            row->setText(0, WordPanel::NothingFound);
        else
            row->setLabels(texts, cell);
    }
}

// WordPanel::tihuan works on copies of the row texts and hints; the copy kept in before shows
// which labels changed, and only those are written back.
void Form3::tihuan()
{
    const QString &entry = m_state.CurrentEntry;
    WordPanel::Rows texts = {Label1->texts(), Label6->texts(), Label7->texts()};
    QStringList hints;
    for (const QLabel *hint : std::as_const(Label13))
        hints.append(hint->text());
    const WordPanel::Rows before = texts;
    // On true the first words label becomes the entry itself and is resized to fit: two characters
    // take twice the width of Label2.
    if (WordPanel::tihuan(texts, hints, entry))
        Label1->setLabel(0, entry, int(CharactersOf(entry).size()) * Label2->width());
    for (int r = 0; r < WordPanel::RowCount; ++r) {
        WordRow *row = rows()[r];
        for (int i = 0; i < texts[r].size(); ++i) {
            if (texts[r][i] != before[r][i] && row->text(i) != texts[r][i])
                row->setText(i, texts[r][i]);
        }
    }
    // value(k) yields an empty string past the end of the list, so a shorter hints list clears the
    // remaining labels.
    for (int k = 0; k < Label13.size(); ++k)
        Label13[k]->setText(hints.value(k));
}

void Form3::speakRowLabel(WordRow *row, int index)
{
    speak(FillEntry(row->text(index), m_state.CurrentEntry));
}

void Form3::searchRowLabel(WordRow *row, int index)
{
    const QString term = FillEntry(row->text(index), m_state.CurrentEntry);
    m_platform.desktop().OpenExternal(LookupUrls::SearchDesktop(m_platform.settings(), term));
}

void Form3::scrollRow(WordRow *row, int direction)
{
    // The sign of direction picks the side: with a list 80 pixels wide, 1 scrolls by 240 and -1 by
    // -240.
    row->scrollBy(direction * 3 * ListView1[TierBoard::BoxIndex]->width());
}

void Form3::searchTile(int k)
{
    // The number of tiles changes with each entry, so an index may no longer exist.
    if (k < 0 || k >= Image1.size())
        return;
    m_platform.desktop().OpenExternal(LookupUrls::SearchDesktop(m_platform.settings(), Image1[k]->text()));
}
