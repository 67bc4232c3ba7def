/*
 * Makes the button bar and places it at the parent's top left corner, turning twips into pixels on
 * the way. The height is used for both buttons and bar, so they stay equal.
 */
#include "browserbar.h"

#include "fontmap.h"
#include "twips.h"

namespace {
constexpr double ButtonWidthTwips = 1695;
constexpr double HeightTwips = 450;
} // namespace

ButtonBar *createBrowserBar(const QList<ButtonBarEntry> &entries, double windowWidthTwips, QWidget *parent)
{
    auto *bar = new ButtonBar(entries, parent);
    bar->setButtonWidth(Twips::toPixels(ButtonWidthTwips));
    bar->setButtonHeight(Twips::toPixels(HeightTwips));
    bar->setButtonFont(FontMap::font(QStringLiteral("宋体"), 11.25));
    bar->setGeometry(Twips::rect(0, 0, windowWidthTwips, HeightTwips));
    return bar;
}
