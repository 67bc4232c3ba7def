#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringView>

// One drawing command of an outline, in absolute coordinates. A curve's control
// points come first and its end point last, as in SVG.
struct PathCommand
{
    enum Kind { MoveTo, LineTo, QuadTo, CubicTo, Close };

    Kind kind = MoveTo;
    QList<QPointF> points; // 1 for MoveTo/LineTo, 2 for QuadTo, 3 for CubicTo, 0 for Close

    friend bool operator==(const PathCommand &, const PathCommand &) = default;
};

using Outline = QList<PathCommand>;

struct SvgPathParse
{
    Outline outline;
    QString error; // empty when the whole text was read

    bool ok() const { return error.isEmpty(); }
};

// Reads the subset of SVG path data that stroke outlines use: M, L, Q, C and Z
// with their relative forms (m, l, q, c, z), implicit repeats of a command's
// arguments, and numbers separated by spaces, commas or signs. Anything else
// (another command, a missing number, a path not starting with a move) gives an
// error naming the place, and no outline.
SvgPathParse parseSvgPath(QStringView text);
