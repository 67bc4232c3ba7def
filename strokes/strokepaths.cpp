/*
 * Converts stroke outlines and centre lines to painter paths and works out where the stroke box
 * lands in a widget.
 */
#include "strokepaths.h"

#include <algorithm>

namespace StrokePaths {

QPainterPath outline(const Outline &outline)
{
    QPainterPath path;
    for (const PathCommand &command : outline) {
        switch (command.kind) {
        case PathCommand::MoveTo:
            path.moveTo(command.points[0]);
            break;
        case PathCommand::LineTo:
            path.lineTo(command.points[0]);
            break;
        case PathCommand::QuadTo:
            path.quadTo(command.points[0], command.points[1]);
            break;
        case PathCommand::CubicTo:
            path.cubicTo(command.points[0], command.points[1], command.points[2]);
            break;
        case PathCommand::Close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

QPainterPath polyline(const Polyline &line)
{
    QPainterPath path;
    if (line.isEmpty())
        return path;
    // A single point yields a path with no segment, which a pen draws as nothing; callers must
    // draw dots themselves.
    path.moveTo(line.front());
    for (qsizetype i = 1; i < line.size(); ++i)
        path.lineTo(line[i]);
    return path;
}

QTransform boxToSquare(const QRectF &square)
{
    const double scale = square.width() / StrokeBoxSize;
    // Points are scaled first and then moved, so the box's origin lands on the square's top left
    // corner.
    return QTransform::fromTranslate(square.left(), square.top()).scale(scale, scale);
}

QRectF tileSquare(const QRectF &area)
{
    const double side = std::min(area.width(), area.height());
    // An area of 200 by 160 at the origin gives side 160, left 20 and top 0.
    return QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
}

} // namespace StrokePaths
