#pragma once

#include "characterstrokes.h"

// Geometry of centre lines and written strokes, shared by the grader and the
// animation.
namespace PolylineGeometry {

double length(const Polyline &line);
// count points spaced evenly along the line, its ends included. A line of one
// point (a tap) gives that point count times; an empty line gives none.
Polyline resample(const Polyline &line, int count);
// The part of the line from its start to the given fraction of its length.
Polyline leading(const Polyline &line, double fraction);

} // namespace PolylineGeometry
