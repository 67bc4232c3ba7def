#include "wordrowstrip.h"

#include "fontmap.h"
#include "objectnames.h"
#include "wordrow.h"

#include <QPushButton>

namespace {
QPushButton *scrollButton(const QString &text, const QString &name, const QRect &geometry, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    button->setAccessibleName(name);
    return button;
}
} // namespace

WordRowStrip WordRowStrip::create(const QString &caption, const QString &name, const Placement &placement,
                                  std::function<int()> scrollStep, QWidget *parent)
{
    WordRowStrip strip;
    strip.row = named(new WordRow(parent), name + QStringLiteral("Row"));
    strip.row->setFont(FontMap::font(QStringLiteral("宋体"), 12));
    strip.row->setGeometry(placement.row);
    strip.row->setLabel(0, caption, int(caption.size()) * WordRow::cellWidth());
    strip.row->setAccessibleName(caption);
    strip.row->setAccessibleDescription(caption);

    strip.rightButton =
        named(scrollButton(QStringLiteral(">"), caption + QStringLiteral("右移"), placement.rightButton, parent),
              name + QStringLiteral("RightButton"));
    strip.leftButton =
        named(scrollButton(QStringLiteral("<"), caption + QStringLiteral("左移"), placement.leftButton, parent),
              name + QStringLiteral("LeftButton"));
    WordRow *row = strip.row;
    QObject::connect(strip.rightButton, &QPushButton::clicked, row, [row, scrollStep] { row->scrollBy(scrollStep()); });
    QObject::connect(strip.leftButton, &QPushButton::clicked, row, [row, scrollStep] { row->scrollBy(-scrollStep()); });
    return strip;
}
