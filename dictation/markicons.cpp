/*
 * Paints the mark icons once, on the first forMark call, because a QPixmap needs a running
 * QGuiApplication; later calls pick from that array by the mark's distance from MarkPlain.
 */
#include "markicons.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace MarkIcons {

namespace {
QIcon square(const QColor &fill)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(fill.darker(160));
    painter.setBrush(fill);
    // With Size 16 the outline runs from pixel 1 to 14, leaving one clear pixel all round.
    painter.drawRect(1, 1, Size - 3, Size - 3);
    return QIcon(pixmap);
}
} // namespace

QIcon forMark(Mark mark)
{
    static const std::array<QIcon, 4> icons = {square(QColor(255, 230, 0)), square(QColor(0, 170, 0)),
                                               square(QColor(220, 0, 0)), square(QColor(0, 80, 230))};
    if (mark < MarkPlain || mark > MarkBlue)
        return {};
    return icons[mark - MarkPlain];
}

} // namespace MarkIcons
