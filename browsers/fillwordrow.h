#pragma once

#include <QString>
#include <QStringView>

class WordRow;

// Shows in row every entry of lexicon that holds character, each label as wide as
// its text times one character cell, side by side from label 0, which keeps its
// left edge (a scrolled row stays scrolled). With no entry, label 0 alone remains,
// holding a single space at its old width.
void FillWordRow(WordRow &row, QStringView lexicon, const QString &character, int cellWidthPx);
