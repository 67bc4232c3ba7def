/*
 * Grades a writing by moving and scaling it onto the character, then measuring each stroke against
 * the centre line due at its place. Medians and written strokes are resampled to the same number
 * of points, so two curves can be compared index by index. A stroke that fails at its own place is
 * tried against the other medians to tell a wrong order from a wrong shape. The medians are
 * prepared once in the constructor, and grading changes no state, so one grader can serve many
 * writings.
 */
#include "strokegrader.h"

#include "polyline.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int SamplePoints = 24;
// A writing this much narrower than the box on one axis (a 一) is scaled on that
// axis like on the other, since its spread there is mostly the hand's wobble.
constexpr double FlatSpread = 40;
// How much more the writing is scaled on one axis than on the other to fit.
constexpr double MaxStretch = 1.15;

struct Spread
{
    QPointF centre;
    QPointF deviation;
};

// Centre and standard deviation per axis, over all points together. For x values 0 and 10 the
// centre is 5 and the deviation 5. No points give zeros.
Spread spreadOf(const QList<Polyline> &lines)
{
    QPointF sum;
    int count = 0;
    for (const Polyline &line : lines)
        for (const QPointF &p : line) {
            sum += p;
            ++count;
        }
    if (count == 0)
        return {};
    const QPointF centre = sum / count;
    double xx = 0;
    double yy = 0;
    for (const Polyline &line : lines)
        for (const QPointF &p : line) {
            xx += (p.x() - centre.x()) * (p.x() - centre.x());
            yy += (p.y() - centre.y()) * (p.y() - centre.y());
        }
    return {centre, QPointF(std::sqrt(xx / count), std::sqrt(yy / count))};
}

// Unsigned angle in degrees, 0 to 180. A tap, whose ends coincide, has no direction and gets 0, so
// the direction test cannot fail it.
double angleBetween(QPointF a, QPointF b)
{
    const double la = std::hypot(a.x(), a.y());
    const double lb = std::hypot(b.x(), b.y());
    if (la < 1e-6 || lb < 1e-6)
        return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const double cosine = std::clamp((a.x() * b.x() + a.y() * b.y()) / (la * lb), -1.0, 1.0);
    return std::acos(cosine) * 180 / std::numbers::pi;
}

} // namespace

bool WritingGrade::correct() const
{
    // The count matters because strokes left out have no verdict: a good beginning that stops
    // early would otherwise pass.
    return countMatches() && std::all_of(strokes.begin(), strokes.end(), [](const StrokeVerdict &v) {
               return v.kind == StrokeVerdict::Correct;
           });
}

bool WritingGrade::orderFault() const
{
    return std::any_of(strokes.begin(), strokes.end(),
                       [](const StrokeVerdict &v) { return v.kind == StrokeVerdict::WrongOrder; });
}

int WritingGrade::missingCount() const
{
    return std::max(0, expectedCount - int(strokes.size()));
}

StrokeGrader::StrokeGrader(const QList<Polyline> &medians, StrokeTolerances tolerances)
    : m_tolerances(tolerances)
{
    for (const Polyline &median : medians)
        m_medians.append(PolylineGeometry::resample(median, SamplePoints));
}

QList<Polyline> StrokeGrader::fitted(const QList<Polyline> &written) const
{
    QList<Polyline> lines;
    for (const Polyline &line : written)
        lines.append(PolylineGeometry::resample(line, SamplePoints));
    // Fitted on the strokes that have a counterpart, so a stroke left out or
    // added does not shift and scale the others.
    const qsizetype paired = std::min(lines.size(), m_medians.size());
    const Spread spread = spreadOf(lines.first(paired));
    const Spread target = spreadOf(m_medians.first(paired));
    // A deviation near zero would give a huge or infinite factor, so that axis keeps its size.
    const auto factor = [](double wanted, double own) { return own > 1e-6 ? wanted / own : 1.0; };
    double sx = factor(target.deviation.x(), spread.deviation.x());
    double sy = factor(target.deviation.y(), spread.deviation.y());
    // If both axes are flat, both end up with the vertical factor, since the second test copies
    // back what this one assigned.
    if (target.deviation.x() < FlatSpread || spread.deviation.x() < FlatSpread)
        sx = sy;
    if (target.deviation.y() < FlatSpread || spread.deviation.y() < FlatSpread)
        sy = sx;
    // A hand stretches a character a little on one axis; more than that changes
    // which character it is (土 and 士 differ only in the lengths of strokes).
    const double uniform = std::sqrt(sx * sy);
    // Each axis is held to within 1.15 of the geometric mean. Factors 1.44 and 1 have the mean 1.2
    // and become 1.38 and about 1.04.
    sx = uniform * std::clamp(sx / uniform, 1 / MaxStretch, MaxStretch);
    sy = uniform * std::clamp(sy / uniform, 1 / MaxStretch, MaxStretch);
    // Limits the overall scaling too, so a tiny writing is enlarged at most threefold.
    sx = std::clamp(sx, 0.33, 3.0);
    sy = std::clamp(sy, 0.33, 3.0);
    // Extra strokes are moved along with the paired ones. With centres 300 and 512 and a factor of
    // 2, x = 350 lands at 612.
    for (Polyline &line : lines)
        for (QPointF &p : line)
            p = target.centre + QPointF((p.x() - spread.centre.x()) * sx, (p.y() - spread.centre.y()) * sy);
    return lines;
}

// Both lines must hold SamplePoints points, as resample gives for any line that is not empty.
StrokeGrader::Comparison StrokeGrader::compare(const Polyline &written, const Polyline &median) const
{
    Comparison result;
    for (int k = 0; k < SamplePoints; ++k)
        result.mean += QLineF(written[k], median[k]).length();
    result.mean /= SamplePoints;
    result.start = QLineF(written.front(), median.front()).length();
    result.end = QLineF(written.back(), median.back()).length();
    // Direction is taken from first point to last, so a bend in between shows in the mean distance
    // instead.
    result.degrees = angleBetween(written.back() - written.front(), median.back() - median.front());
    return result;
}

bool StrokeGrader::passes(const Comparison &c) const
{
    return c.mean <= m_tolerances.meanDistance && c.start <= m_tolerances.endDistance
        && c.end <= m_tolerances.endDistance && c.degrees <= m_tolerances.directionDegrees;
}

WritingGrade StrokeGrader::grade(const QList<Polyline> &written) const
{
    WritingGrade result;
    result.expectedCount = int(m_medians.size());
    const QList<Polyline> lines = fitted(written);
    for (int i = 0; i < lines.size(); ++i) {
        StrokeVerdict verdict;
        // Past the last median there is nothing to compare with, and m_medians[i] would be out of
        // range.
        if (i >= m_medians.size()) {
            verdict.kind = StrokeVerdict::Extra;
            result.strokes.append(verdict);
            continue;
        }
        verdict.expectedStroke = i;
        const Comparison own = compare(lines[i], m_medians[i]);
        if (!passes(own)) {
            verdict.kind = StrokeVerdict::WrongShape;
            // These flags describe the fault against the stroke due here, and they stay set if the
            // kind becomes WrongOrder below.
            verdict.startOff = own.start > m_tolerances.endDistance;
            verdict.endOff = own.end > m_tolerances.endDistance;
            // With a tolerance of 45 degrees this means more than 135; a straight stroke written
            // backwards gives 180.
            verdict.reversed = own.degrees > 180 - m_tolerances.directionDegrees;
            double best = std::numeric_limits<double>::max();
            for (int j = 0; j < m_medians.size(); ++j) {
                const Comparison other = compare(lines[i], m_medians[j]);
                // Several medians may pass, as with parallel strokes; the smallest mean distance
                // wins, and the earlier stroke on a tie.
                if (j != i && passes(other) && other.mean < best) {
                    best = other.mean;
                    verdict.kind = StrokeVerdict::WrongOrder;
                    verdict.writtenAs = j;
                }
            }
        }
        result.strokes.append(verdict);
    }
    return result;
}
