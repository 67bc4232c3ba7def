#pragma once

#include "sharedset.h"

#include <QByteArray>
#include <QList>

// The page of all shared sets that the textbook dialog reads: a header row with
// "出版社", then one row per set in the given order, its id in a cell whose start tag
// holds "#ff88ff" and its five values in cells whose start tags hold "#ff99ff". Values
// are HTML-escaped, so a stored "<" or "&" is shown as typed and never becomes markup.
namespace ListPageMarkup {
QByteArray page(const QList<SharedSet> &sets);
// A short page with one line of text, for "good" and for errors.
QByteArray message(const QString &text);
} // namespace ListPageMarkup
