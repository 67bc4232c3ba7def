/*
 * Paints the story tree's icons with QPainter on transparent 16 by 16 pixmaps. Each call to
 * group() or item() paints afresh and hands the pictures to a new QIcon; nothing is kept between
 * calls.
 */
#include "storyicons.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int Side = 16;

QPixmap canvas()
{
    QPixmap pixmap(Side, Side);
    // A new QPixmap has undefined pixels, so without this the area round the drawing would not be
    // see-through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap book()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x17, 0x52, 0x44));
    p.setBrush(QColor(0x2e, 0x8b, 0x72));
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
    p.setPen(QPen(QColor(0xf5, 0xe9, 0xc8), 1.5));
    p.drawLine(QPointF(4.5, 2), QPointF(4.5, 14));
    p.drawLine(QPointF(7, 5.5), QPointF(11.5, 5.5));
    return pixmap;
}

QPixmap page(bool bookmarked)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setPen(QColor(0x8a, 0x7a, 0x5a));
    p.setBrush(QColor(0xff, 0xfd, 0xf4));
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(QColor(0x9c, 0xb8, 0xae));
    // Text lines at y = 5, 8 and 11.
    for (int y = 5; y <= 12; y += 3)
        p.drawLine(4, y, 11, y);
    if (bookmarked) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd9, 0x3b, 0x2b));
        // The middle point of the lower edge sits at 6 and its neighbours at 8, which cuts the
        // notch into the ribbon's end.
        const QPointF ribbon[] = {{9, 0}, {13, 0}, {13, 8}, {11, 6}, {9, 8}};
        p.drawPolygon(ribbon, 5);
    }
    return pixmap;
}

} // namespace

namespace StoryIcons {

QIcon group()
{
    return QIcon(book());
}

QIcon item()
{
    QIcon icon(page(false));
    icon.addPixmap(page(true), QIcon::Selected);
    return icon;
}

} // namespace StoryIcons
