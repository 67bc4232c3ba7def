#pragma once

#include "sharedset.h"

#include <QByteArray>
#include <QList>

// The page of all shared sets that the textbook dialog reads, with the shared-list
// protocol's marks: a header row with the list page mark, then one row per set in
// the given order, its id in a cell coloured with the id colour and its five values
// in cells of the field colour. Values are HTML-escaped, so a stored "<" or "&" is
// shown as typed and never becomes markup.
namespace ListPageMarkup {
QByteArray page(const QList<SharedSet> &sets);
// A short page with one line of text, for "good" and for errors.
QByteArray message(const QString &text);
} // namespace ListPageMarkup
