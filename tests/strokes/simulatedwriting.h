#pragma once

// Writings made from a character's centre lines the way a hand would vary them:
// the whole character shifted and stretched, every stroke moved a little,
// sampled at its own rate and jittered point by point.
#include "characterstrokes.h"
#include "polyline.h"

#include <QRandomGenerator>

class SimulatedHand
{
public:
    explicit SimulatedHand(quint32 seed)
        : m_random(seed)
    { }

    QList<Polyline> write(const QList<Polyline> &medians)
    {
        const QPointF shift(uniform(-80, 80), uniform(-80, 80));
        const double scaleX = uniform(0.9, 1.1);
        const double scaleY = uniform(0.9, 1.1);
        const QPointF centre(StrokeBoxSize / 2, StrokeBoxSize / 2);
        QList<Polyline> writing;
        for (const Polyline &median : medians) {
            const QPointF nudge(uniform(-15, 15), uniform(-15, 15));
            Polyline stroke = PolylineGeometry::resample(median, int(m_random.bounded(6, 40)));
            for (QPointF &p : stroke) {
                const QPointF jitter(uniform(-10, 10), uniform(-10, 10));
                const QPointF q = p - centre;
                p = centre + QPointF(q.x() * scaleX, q.y() * scaleY) + shift + nudge + jitter;
            }
            writing.append(stroke);
        }
        return writing;
    }

    int pick(int bound) { return int(m_random.bounded(bound)); }

private:
    double uniform(double low, double high) { return low + m_random.generateDouble() * (high - low); }

    QRandomGenerator m_random;
};
