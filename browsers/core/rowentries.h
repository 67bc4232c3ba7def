#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The labels of a browser's word, idiom or poem row for a character: every entry
// of the lexicon text that holds it, once per occurrence, in text order. With no
// entry the row keeps one label holding a single space.
namespace RowEntries {

inline const QString NoEntry = QStringLiteral(" ");

// Empty when the character occurs nowhere.
QStringList Of(QStringView lexicon, const QString &character);

} // namespace RowEntries
