#pragma once

#include "writingcanvas.h"

#include <QTest>

// Draws strokes given in the stroke box on a canvas with the mouse, as a learner
// does: press, move through the points, release.
inline void drawWithMouse(WritingCanvas *canvas, const QList<Polyline> &strokes)
{
    const QTransform toWidget = canvas->boxToWidget();
    for (const Polyline &stroke : strokes) {
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, toWidget.map(stroke.front()).toPoint());
        for (const QPointF &point : stroke)
            QTest::mouseMove(canvas, toWidget.map(point).toPoint());
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, toWidget.map(stroke.back()).toPoint());
    }
}
