#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The texts of the word context panel: three rows of labels (words, idioms, poem
// lines), each label one entry line holding the dictated entry.
namespace WordPanel {

enum Row { Words = 0, Idioms = 1, Poems = 2 };
constexpr int RowCount = 3;
using Rows = std::array<QStringList, RowCount>;

// One label per occurrence of entry in source, in text order, the entry hidden. An
// entry line holding the entry twice gives two labels. Empty when nothing is found
// or the entry is empty.
QStringList rowTexts(QStringView source, const QString &entry);

// Reveals entry in the rows (revealEntry). One character: every "○" of the rows and of
// the hint labels becomes it. Several characters: label 0 of the words row shows
// the entry when it holds no "○", then every row label is filled with the entry;
// the hints are left alone. True when label 0 of the words row was replaced.
bool revealEntry(Rows &rows, QStringList &hints, const QString &entry);

// Up to three words of wordsText holding character, hidden, joined with "&nbsp; " for the
// printed sheets; empty when no word holds it.
QString hiddenWords(QStringView wordsText, const QString &character);

} // namespace WordPanel
