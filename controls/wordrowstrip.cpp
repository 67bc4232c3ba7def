/*
 * Builds a scrollable word row with a button at each side and places the three in a grid. The
 * widgets belong to the parent passed in; the strip holds plain pointers to them and can be copied
 * freely.
 */
#include "wordrowstrip.h"

#include "fontmap.h"
#include "objectnames.h"
#include "wordrow.h"

#include "twips.h"

#include <QGridLayout>
#include <QPushButton>

namespace {
constexpr double ScrollButtonWidthTwips = 300;

QPushButton *scrollButton(const QString &text, const QString &name, int height, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    // In a dialog, Return would otherwise be able to press a scroll button.
    button->setAutoDefault(false);
    button->setFixedSize(Twips::toPixels(ScrollButtonWidthTwips), height);
    button->setAccessibleName(name);
    return button;
}
} // namespace

WordRowStrip WordRowStrip::create(const QString &caption, const QString &name, int height,
                                  std::function<int()> scrollStep, QWidget *parent)
{
    WordRowStrip strip;
    strip.row = named(new WordRow(parent), name + QStringLiteral("Row"));
    strip.row->setFont(FontMap::font(QStringLiteral("宋体"), 12));
    // The row scrolls: however many words it holds, it takes the width it is given.
    strip.row->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    strip.row->setFixedHeight(height);
    // A caption of three characters takes three cells, 51 pixels at 96 dpi.
    strip.row->setLabel(0, caption, int(caption.size()) * WordRow::cellWidth());
    strip.row->setAccessibleName(caption);
    strip.row->setAccessibleDescription(caption);

    strip.rightButton =
        named(scrollButton(QStringLiteral(">"), caption + QStringLiteral("右移"), height, parent),
              name + QStringLiteral("RightButton"));
    strip.leftButton =
        named(scrollButton(QStringLiteral("<"), caption + QStringLiteral("左移"), height, parent),
              name + QStringLiteral("LeftButton"));
    // The lambdas capture this pointer by value, because strip is a local that is gone when a
    // button is pressed.
    WordRow *row = strip.row;
    // The row is the context object, so the connection ends with it. A positive step moves the
    // labels right.
    QObject::connect(strip.rightButton, &QPushButton::clicked, row, [row, scrollStep] { row->scrollBy(scrollStep()); });
    QObject::connect(strip.leftButton, &QPushButton::clicked, row, [row, scrollStep] { row->scrollBy(-scrollStep()); });
    return strip;
}

void WordRowStrip::addTo(QGridLayout &grid, int gridRow) const
{
    grid.addWidget(rightButton, gridRow, 0);
    grid.addWidget(row, gridRow, 1);
    grid.addWidget(leftButton, gridRow, 2);
    // Only the row's column stretches; the buttons have fixed sizes.
    grid.setColumnStretch(1, 1);
}
