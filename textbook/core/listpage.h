#pragma once

#include "textbooklist.h"

#include <QList>
#include <QString>

// The shared-list server's page of all sets, read from its markup with the marks of
// the shared-list protocol. A page without the list page mark is not a list page.
// Each set is a run of six elements: one whose start tag holds the id colour with
// the id as its text, then five whose start tags hold the field colour (with or
// without its "#") with the edition, grade, lesson, characters and words. Colours
// match in either letter case; a cell's text runs from the end of its start tag to
// the next "<".
namespace ListPage {
bool isListPage(const QString &markup);
// The sets in page order. A run lacking one of its five fields ends the list.
QList<TextbookList> parse(const QString &markup);
} // namespace ListPage
