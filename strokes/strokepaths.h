#pragma once

#include "characterstrokes.h"

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

// The one place where the plain geometry of core/ becomes Qt Gui paths.
namespace StrokePaths {

QPainterPath outline(const Outline &outline);
QPainterPath polyline(const Polyline &line);
// Maps the stroke box onto square.
QTransform boxToSquare(const QRectF &square);
// The square of a 田字格 tile in area: the largest centred one.
QRectF tileSquare(const QRectF &area);

} // namespace StrokePaths
