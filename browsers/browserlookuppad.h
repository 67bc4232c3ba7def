#pragma once

#include "lookuptables.h"

#include <QString>
#include <Qt>

#include <functional>

class CaptionedListGrid;
class LookupPadButton;
class StrokeDataFile;
class QWidget;

// "手写" for the right end of a browser's bar, with its own pinyin field since the
// browsers have no 查字. Its pad opens in the corner of the board's frame that the
// browser can best spare, where it leaves the chosen character in view, and keeps
// to that corner as the window's layout moves and sizes the frame. A character
// chosen in it is selected in the list of the grid that holds it and handed to
// show, as a click on it would be; one outside the lists is shown all the same.
LookupPadButton *addBrowserLookupPad(const SharedTable<LookupTables> &tables, CaptionedListGrid &grid, QWidget &frame,
                                     Qt::Corner corner, const std::function<void(const QString &)> &show);
