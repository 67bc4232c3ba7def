#include "browserbar.h"

#include "fontmap.h"
#include "twips.h"

namespace {
constexpr double ButtonWidthTwips = 1695;
} // namespace

ButtonBar *createBrowserBar(const QList<ButtonBarEntry> &entries, double windowWidthTwips, QWidget *parent)
{
    auto *bar = new ButtonBar(entries, parent);
    bar->setButtonWidth(Twips::toPixels(ButtonWidthTwips));
    bar->setButtonHeight(Twips::toPixels(BrowserBarHeightTwips));
    bar->setButtonFont(FontMap::font(QStringLiteral("宋体"), 11.25));
    bar->setGeometry(Twips::rect(0, 0, windowWidthTwips, BrowserBarHeightTwips));
    return bar;
}
