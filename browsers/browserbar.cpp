#include "browserbar.h"

#include "fontmap.h"
#include "twips.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr double ButtonWidthTwips = 1695;
// The gap between the window's edges and its frame, and between the bar and what
// stands under it.
constexpr double FrameMarginTwips = 60;
// Between the controls of the column under the bar.
constexpr double ColumnSpacingTwips = 30;
} // namespace

ButtonBar *createBrowserBar(const QList<ButtonBarEntry> &entries, QWidget *parent)
{
    auto *bar = new ButtonBar(entries, parent);
    bar->setButtonWidth(Twips::toPixels(ButtonWidthTwips));
    bar->setButtonHeight(Twips::toPixels(BrowserBarHeightTwips));
    bar->setButtonFont(FontMap::font(QStringLiteral("宋体"), 11.25));
    return bar;
}

QVBoxLayout *layOutBrowserWindow(QWidget &window, ButtonBar &bar, QWidget &barEnd)
{
    const int margin = Twips::toPixels(FrameMarginTwips);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, margin, 0);
    top->setSpacing(0);
    top->addWidget(&bar, 1);
    top->addWidget(&barEnd);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(margin, 0, margin, 0);
    column->setSpacing(Twips::toPixels(ColumnSpacingTwips));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, margin);
    layout->setSpacing(margin);
    layout->addLayout(top);
    layout->addLayout(column, 1);
    return column;
}
