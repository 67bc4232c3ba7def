#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The labels of a browser's word, idiom or poem row for a character: every entry
// of the lexicon text that holds it, once per occurrence, in text order.
namespace RowEntries {

// Empty when the character occurs nowhere.
QStringList of(QStringView lexicon, const QString &character);

} // namespace RowEntries
