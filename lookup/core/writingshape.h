#pragma once

#include "characterstrokes.h"

#include <array>
#include <vector>

// What the matcher compares of a writing or of a character's centre lines: every
// stroke resampled to a few points in a square where the writing's bounding box
// fills the longer side, so where and how large the learner wrote does not count;
// and a coarse picture of the ink (which directions pass through which part of the
// square), which knows nothing of stroke order, direction or count.
namespace WritingShape {

inline constexpr int PointsPerStroke = 10;
inline constexpr int GridSide = 8;
inline constexpr int DirectionBins = 4;
inline constexpr int GridCells = GridSide * GridSide * DirectionBins;

struct Point
{
    float x;
    float y;
};
using StrokePoints = std::array<Point, PointsPerStroke>;
using Grid = std::array<quint8, GridCells>;

struct Shape
{
    std::vector<StrokePoints> strokes;
    // joins[j]: strokes j and j + 1 written in one movement, the pen crossing
    // straight from the end of one to the start of the next.
    std::vector<StrokePoints> joins;
    Grid grid{};
};

// Strokes without points are left out. Coordinates of the result run from 0 to 1.
Shape describe(const QList<Polyline> &strokes);

// Sum of differences of two grids: small when the same directions fill the same
// parts of the square.
int gridDistance(const Grid &a, const Grid &b);

} // namespace WritingShape
