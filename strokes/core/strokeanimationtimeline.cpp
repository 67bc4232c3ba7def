/*
 * Works out a duration for each stroke once, then answers what is visible at a moment by walking
 * strokes and pauses from time zero.
 */
#include "strokeanimationtimeline.h"

#include "polyline.h"

#include <algorithm>
#include <cmath>

StrokeAnimationTimeline::StrokeAnimationTimeline(const QList<Polyline> &medians, Pace pace)
    : m_pauseMs(pace.pauseMs)
{
    for (const Polyline &median : medians) {
        // At 700 units per second, 350 units take 500 ms; 70 units would take 100 ms and are
        // raised to the minimum.
        const double ms = 1000 * PolylineGeometry::length(median) / pace.boxUnitsPerSecond;
        m_strokeMs.append(std::max(pace.minimumStrokeMs, int(std::lround(ms))));
    }
}

int StrokeAnimationTimeline::durationMs() const
{
    int total = 0;
    for (int ms : m_strokeMs)
        total += ms;
    // Pauses lie between strokes, so three strokes have two.
    return total + m_pauseMs * std::max(0, int(m_strokeMs.size()) - 1);
}

StrokeAnimationTimeline::Frame StrokeAnimationTimeline::frameAt(int elapsedMs) const
{
    int start = 0;
    for (int i = 0; i < m_strokeMs.size(); ++i) {
        if (elapsedMs < start + m_strokeMs[i])
            return {i, std::max(0, elapsedMs - start) / double(m_strokeMs[i])};
        // During a pause the finished stroke is complete and the next one stands at fraction 0.
        start += m_strokeMs[i];
        if (elapsedMs < start + m_pauseMs && i + 1 < m_strokeMs.size())
            return {i + 1, 0};
        start += m_pauseMs;
    }
    return {int(m_strokeMs.size()), 0};
}
