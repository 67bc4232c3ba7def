#pragma once

#include "textbooklist.h"

#include <QList>
#include <QString>

// The shared-list server's page of all sets, read from the body markup. A page
// without "出版社" is not a list page. Each set is a run of six elements: one whose
// start tag holds the colour "#ff88ff" with the id as its text, then five whose
// start tags hold "ff99ff" with the edition, grade, lesson, characters and words.
// Colours match in either letter case; a cell's text runs from the end of its start
// tag to the next "<".
namespace ListPage {
bool isListPage(const QString &markup);
// The sets in page order. A run lacking one of its five fields ends the list.
QList<TextbookList> parse(const QString &markup);
} // namespace ListPage
