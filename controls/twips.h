#pragma once

#include <QSize>

// Sizes given in twips (1/1440 inch): 15 twips per pixel at 96 dpi, scaled by the
// logical dpi of the primary screen, so layouts keep their proportions to the
// fonts on screens set to a larger text size. Layouts place; twips only size.
namespace Twips {

int toPixels(double twips, double logicalDpi);

// With the primary screen's logical dpi (96 without a screen).
double screenDpi();
int toPixels(double twips);
QSize size(double widthTwips, double heightTwips);

} // namespace Twips
