#include "writingshape.h"

#include "polyline.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace WritingShape {

namespace {

// A writing narrower than this share of the box (a lone dot) is not blown up to
// fill it.
constexpr double SmallestSide = 1.0 / 16;
// The grid is filled from points this far apart along the ink, in the unit square.
constexpr double InkStep = 1.0 / 64;

// Not QRectF::united, which passes over rectangles of no size: a point's, a line's.
QRectF boundsOf(const QList<Polyline> &strokes)
{
    const QPointF start = strokes.front().front();
    double left = start.x(), right = start.x(), top = start.y(), bottom = start.y();
    for (const Polyline &stroke : strokes) {
        for (const QPointF &point : stroke) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

StrokePoints pointsOf(const Polyline &line)
{
    const Polyline resampled = PolylineGeometry::resample(line, PointsPerStroke);
    StrokePoints points{};
    for (int k = 0; k < PointsPerStroke; ++k)
        points[k] = {float(resampled[k].x()), float(resampled[k].y())};
    return points;
}

// Adds a piece of ink at (x, y) running at angle to the grid, shared between the
// four nearest cells and the two nearest directions, so a stroke a little off does
// not jump from one cell to another.
void addInk(std::array<float, GridCells> &ink, double x, double y, double angle, double weight)
{
    const double cellX = std::clamp(x * GridSide - 0.5, 0.0, GridSide - 1.0);
    const double cellY = std::clamp(y * GridSide - 0.5, 0.0, GridSide - 1.0);
    const double bin = std::fmod(angle / (std::numbers::pi / DirectionBins) + DirectionBins, DirectionBins);
    const int x0 = int(cellX), y0 = int(cellY), b0 = int(bin);
    const double fx = cellX - x0, fy = cellY - y0, fb = bin - b0;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int cx = std::min(x0 + dx, GridSide - 1), cy = std::min(y0 + dy, GridSide - 1);
            const double w = weight * (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            for (int db = 0; db < 2; ++db) {
                const int cb = (b0 + db) % DirectionBins;
                ink[(cy * GridSide + cx) * DirectionBins + cb] += float(w * (db ? fb : 1 - fb));
            }
        }
    }
}

Grid gridOf(const QList<Polyline> &strokes)
{
    std::array<float, GridCells> ink{};
    double total = 0;
    for (const Polyline &stroke : strokes) {
        for (qsizetype i = 1; i < stroke.size(); ++i) {
            const QLineF segment(stroke[i - 1], stroke[i]);
            const double length = segment.length();
            if (length <= 0)
                continue;
            const double angle = std::atan2(segment.dy(), segment.dx());
            const int pieces = std::max(1, int(std::ceil(length / InkStep)));
            for (int p = 0; p < pieces; ++p) {
                const QPointF at = segment.pointAt((p + 0.5) / pieces);
                addInk(ink, at.x(), at.y(), angle, length / pieces);
            }
            total += length;
        }
    }
    Grid grid{};
    if (total <= 0)
        return grid;
    // Scaled by the ink's length, so that a character of many strokes and one of few
    // fill the grid alike: an average cell holds about 8.
    for (int c = 0; c < GridCells; ++c)
        grid[c] = quint8(std::min(255.0, std::round(ink[c] / total * 2048)));
    return grid;
}

} // namespace

Shape describe(const QList<Polyline> &strokes)
{
    QList<Polyline> drawn;
    for (const Polyline &stroke : strokes) {
        if (!stroke.isEmpty())
            drawn.append(stroke);
    }
    Shape shape;
    if (drawn.isEmpty())
        return shape;
    const QRectF bounds = boundsOf(drawn);
    const double side = std::max({bounds.width(), bounds.height(), SmallestSide * StrokeBoxSize});
    const QPointF origin = bounds.center() - QPointF(side / 2, side / 2);
    for (Polyline &stroke : drawn) {
        for (QPointF &point : stroke)
            point = (point - origin) / side;
    }
    for (qsizetype s = 0; s < drawn.size(); ++s) {
        shape.strokes.push_back(pointsOf(drawn[s]));
        if (s + 1 < drawn.size())
            shape.joins.push_back(pointsOf(drawn[s] + drawn[s + 1]));
    }
    shape.grid = gridOf(drawn);
    return shape;
}

int gridDistance(const Grid &a, const Grid &b)
{
    int sum = 0;
    for (int c = 0; c < GridCells; ++c)
        sum += std::abs(int(a[c]) - int(b[c]));
    return sum;
}

} // namespace WritingShape
