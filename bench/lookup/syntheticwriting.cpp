/*
 * Turns a character's stored strokes into one synthetic writing. Each stroke starts as its centre
 * line or as a line traced between the sides of its outline. The whole list then passes through
 * changes of order and direction, stretched ends, an affine map, resampling and jitter, and
 * sometimes a join of two neighbours. Every random choice draws from the caller's generator, so
 * adding, removing or reordering a draw changes the writings that follow from a given seed.
 */
#include "syntheticwriting.h"

#include "polyline.h"
#include "strokepaths.h"

#include <QLineF>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace SyntheticWriting {

namespace {

double uniform(std::mt19937 &random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

double normal(std::mt19937 &random, double sigma)
{
    return std::normal_distribution<double>(0, sigma)(random);
}

bool chance(std::mt19937 &random, double p)
{
    return uniform(random, 0, 1) < p;
}

// Points about spacing apart along the line, as a mouse or pen reports them.
Polyline sampled(const Polyline &line, double spacing)
{
    // One more point than gaps: a length of 200 at spacing 20 gives 11 points. The floor of 2
    // keeps both ends of a very short line.
    const int count = std::max(2, int(std::lround(PolylineGeometry::length(line) / spacing)) + 1);
    return PolylineGeometry::resample(line, count);
}

// The line carried on past its ends (positive) or stopped short (negative), by
// shares of its length.
Polyline stretched(const Polyline &line, double atStart, double atEnd)
{
    if (line.size() < 2)
        return line;
    const double length = PolylineGeometry::length(line);
    Polyline dense = PolylineGeometry::resample(line, 50);
    const auto cut = [](Polyline points, double share) {
        // A share of -0.12 on 50 points drops 6. At least two points stay, because the code for
        // the other end takes its direction from the last two.
        const int drop = std::min(int(points.size()) - 2, int(std::lround(-share * points.size())));
        points.remove(points.size() - drop, drop);
        return points;
    };
    if (atEnd < 0)
        dense = cut(dense, atEnd);
    else {
        const QLineF tail(dense[dense.size() - 2], dense.back());
        // Coinciding last points give no direction and would divide by zero, so the line is then
        // left as it is. The extension is a share of the length measured before either end
        // changed.
        if (tail.length() > 0)
            dense.append(dense.back() + (tail.p2() - tail.p1()) / tail.length() * atEnd * length);
    }
    // Reversed so that the start can be handled as an end; the second reversal restores the
    // writing direction.
    std::reverse(dense.begin(), dense.end());
    if (atStart < 0)
        dense = cut(dense, atStart);
    else {
        const QLineF head(dense[dense.size() - 2], dense.back());
        if (head.length() > 0)
            dense.append(dense.back() + (head.p2() - head.p1()) / head.length() * atStart * length);
    }
    std::reverse(dense.begin(), dense.end());
    return dense;
}

QTransform affine(std::mt19937 &random, double turn, double squeeze, double shear)
{
    const QPointF centre(StrokeBoxSize / 2, StrokeBoxSize / 2);
    QTransform t;
    // QTransform applies the last call to a point first: the box centre moves to the origin, then
    // scale, shear and turn act about it, and this translation puts it back slightly off place.
    t.translate(centre.x() + normal(random, 20), centre.y() + normal(random, 20));
    t.rotate(uniform(random, -turn, turn));
    t.shear(uniform(random, -shear, shear), uniform(random, -shear / 2, shear / 2));
    t.scale(uniform(random, 1 - squeeze, 1), uniform(random, 1 - squeeze, 1));
    t.translate(-centre.x(), -centre.y());
    return t;
}

QList<Polyline> distorted(QList<Polyline> strokes, Kind kind, std::mt19937 &random)
{
    const bool child = kind != Kind::Neat && kind != Kind::Outline;
    const bool redrawn = kind == Kind::Redrawn || kind == Kind::OutlineRedrawn;
    if (child && strokes.size() >= 2 && chance(random, 0.25)) {
        const int at = std::uniform_int_distribution<int>(0, int(strokes.size()) - 2)(random);
        strokes.swapItemsAt(at, at + 1);
    }
    if (child && chance(random, 0.10)) {
        Polyline &stroke = strokes[std::uniform_int_distribution<int>(0, int(strokes.size()) - 1)(random)];
        std::reverse(stroke.begin(), stroke.end());
    }
    // Done before the jitter, so that an overshoot follows the stroke's own direction and not
    // noise between two points.
    if (redrawn) {
        for (Polyline &stroke : strokes)
            stroke = stretched(stroke, uniform(random, -0.12, 0.12), uniform(random, -0.15, 0.15));
    }
    const QTransform whole = child ? affine(random, 8, 0.2, 0.15) : affine(random, 3, 0.06, 0.04);
    const double displaced = child ? 18 : 0;
    const double jitter = child ? 7 : 4;
    for (Polyline &stroke : strokes) {
        const QPointF shift(normal(random, displaced), normal(random, displaced));
        // Spacing is measured before the map and jitter, which would alter the line's length. A
        // redrawn stroke draws its own spacing, as if written at its own speed.
        stroke = sampled(stroke, redrawn ? uniform(random, 12, 40) : 20);
        for (QPointF &point : stroke)
            point = whole.map(point) + shift + QPointF(normal(random, jitter), normal(random, jitter));
    }
    if (redrawn && strokes.size() >= 2 && chance(random, 0.3)) {
        const int at = std::uniform_int_distribution<int>(0, int(strokes.size()) - 2)(random);
        // The bridge's first point is already the end of this stroke, hence mid(1). Joining after
        // the jitter leaves the bridge straight.
        strokes[at] += sampled(Polyline{strokes[at].back(), strokes[at + 1].front()}, 20).mid(1);
        strokes[at] += strokes[at + 1];
        strokes.removeAt(at + 1);
    }
    return strokes;
}

// On a tie the lowest index wins. The polygon must not be empty, as 0 is returned even then.
qsizetype nearest(const QPolygonF &polygon, QPointF point)
{
    qsizetype best = 0;
    for (qsizetype i = 1; i < polygon.size(); ++i) {
        if (QLineF(polygon[i], point).length() < QLineF(polygon[best], point).length())
            best = i;
    }
    return best;
}

} // namespace

Polyline outlineCentre(const Stroke &stroke)
{
    const QList<QPolygonF> polygons = StrokePaths::outline(stroke.outline).toFillPolygons();
    if (polygons.isEmpty() || stroke.median.isEmpty())
        return stroke.median;
    QPolygonF ring = polygons.front();
    // A closed polygon repeats its first point at the end, which would make the circular walks
    // below visit it twice.
    if (ring.size() > 1 && ring.front() == ring.back())
        ring.removeLast();
    if (ring.size() < 4)
        return stroke.median;
    const qsizetype from = nearest(ring, stroke.median.front());
    const qsizetype to = nearest(ring, stroke.median.back());
    Polyline forward, backward;
    // Both walks end because the target is an index in the ring. With 10 points, from 2 to 6, this
    // one takes 2 to 6 and the other takes 2, 1, 0, 9, 8, 7, 6.
    for (qsizetype i = from;; i = (i + 1) % ring.size()) {
        forward.append(ring[i]);
        if (i == to)
            break;
    }
    for (qsizetype i = from;; i = (i - 1 + ring.size()) % ring.size()) {
        backward.append(ring[i]);
        if (i == to)
            break;
    }
    constexpr int Points = 24;
    // The sides can differ in point count, so both get the same number before points at equal
    // shares of the way are averaged.
    const Polyline a = PolylineGeometry::resample(forward, Points);
    const Polyline b = PolylineGeometry::resample(backward, Points);
    Polyline centre;
    for (int k = 0; k < Points; ++k)
        centre.append((a[k] + b[k]) / 2);
    return centre;
}

QList<Polyline> write(const CharacterStrokes &character, Kind kind, std::mt19937 &random)
{
    QList<Polyline> strokes;
    for (const Stroke &stroke : character.strokes) {
        const bool traced = kind == Kind::Outline || kind == Kind::OutlineRedrawn;
        strokes.append(traced ? outlineCentre(stroke) : stroke.median);
    }
    return distorted(strokes, kind, random);
}

} // namespace SyntheticWriting
