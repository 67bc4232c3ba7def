#pragma once

#include <QString>

#include <functional>

class AppDir;
class CaptionedListGrid;
class LookupPadButton;
class StrokeDataFile;
class QWidget;

// "手写" at the right end of a browser's bar, with its own pinyin field since the
// browsers have no 查字. A character chosen in its pad is selected in the list of the
// grid that holds it and handed to show, as a click on it would be; one outside the
// lists is shown all the same. strokes: none leaves handwriting out.
LookupPadButton *addBrowserLookupPad(const StrokeDataFile *strokes, const AppDir &dir, CaptionedListGrid &grid,
                                     double windowWidthTwips, QWidget *window,
                                     const std::function<void(const QString &)> &show);
