#pragma once

#include "characterstrokes.h"

#include <QList>

// When each stroke of a stroke-order animation is drawn: a stroke takes time in
// proportion to the length of its centre line (never less than a short minimum,
// so a dot is seen being made), and a pause separates one stroke from the next.
class StrokeAnimationTimeline
{
public:
    struct Pace
    {
        double boxUnitsPerSecond = 700;
        int minimumStrokeMs = 450;
        int pauseMs = 350;
    };

    // What the animation shows at a moment: strokes before `stroke` are complete,
    // `stroke` is drawn to `fraction` of its centre line.
    struct Frame
    {
        int stroke = 0;
        double fraction = 0;

        bool operator==(const Frame &) const = default;
    };

    StrokeAnimationTimeline() = default;
    StrokeAnimationTimeline(const QList<Polyline> &medians, Pace pace);

    int durationMs() const;
    // After the end, every stroke is complete: stroke is the stroke count.
    Frame frameAt(int elapsedMs) const;

private:
    QList<int> m_strokeMs;
    int m_pauseMs = 0;
};
