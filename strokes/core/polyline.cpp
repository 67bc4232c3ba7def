/*
 * Measures a line by summing its segments, and walks it by distance to place evenly spaced points
 * or to cut it short. Both walks interpolate inside the segment where the wanted distance falls.
 */
#include "polyline.h"

#include <QLineF>

#include <algorithm>

namespace PolylineGeometry {

double length(const Polyline &line)
{
    double total = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        total += QLineF(line[i - 1], line[i]).length();
    return total;
}

Polyline resample(const Polyline &line, int count)
{
    Polyline result;
    if (line.isEmpty() || count <= 0)
        return result;
    result.reserve(count);
    const double total = length(line);
    // No length means no direction to walk in, and a count of 1 would divide by zero in the step
    // below.
    if (total <= 0 || count == 1) {
        result.fill(line.front(), count);
        return result;
    }
    const double step = total / (count - 1);
    qsizetype segment = 1;
    double walked = 0; // length of the line before segment
    for (int k = 0; k < count - 1; ++k) {
        const double target = k * step;
        double segmentLength = QLineF(line[segment - 1], line[segment]).length();
        // Targets only grow, so the walk never goes back. The size test keeps line[segment] valid
        // if rounding puts a target past the end.
        while (walked + segmentLength < target && segment + 1 < line.size()) {
            walked += segmentLength;
            ++segment;
            segmentLength = QLineF(line[segment - 1], line[segment]).length();
        }
        const double t = segmentLength > 0 ? std::clamp((target - walked) / segmentLength, 0.0, 1.0) : 0.0;
        result.append(line[segment - 1] + (line[segment] - line[segment - 1]) * t);
    }
    // The end is copied, not computed, so rounding cannot move it.
    result.append(line.back());
    return result;
}

Polyline leading(const Polyline &line, double fraction)
{
    if (line.size() < 2 || fraction >= 1)
        return line;
    Polyline result{line.front()};
    if (fraction <= 0)
        return result;
    double remaining = fraction * length(line);
    for (qsizetype i = 1; i < line.size(); ++i) {
        const double segmentLength = QLineF(line[i - 1], line[i]).length();
        if (segmentLength >= remaining) {
            // For (0,0), (10,0), (10,10) and 0.75, 15 units are wanted: the first segment uses 10,
            // and the cut falls at (10,5).
            result.append(line[i - 1] + (line[i] - line[i - 1]) * (segmentLength > 0 ? remaining / segmentLength : 0));
            return result;
        }
        remaining -= segmentLength;
        result.append(line[i]);
    }
    return result;
}

} // namespace PolylineGeometry
