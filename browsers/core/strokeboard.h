#pragma once

// Where the stroke-count browser puts its 26 lists: two rows of 13. The upper row
// runs left to right with 1 to 13 strokes, the lower row right to left with 14 to
// 26, so that 13 and 14 strokes stand one above the other at the right edge.
namespace StrokeBoard {

constexpr int Columns = 13;

struct Cell
{
    int row;
    int column;
    friend bool operator==(const Cell &, const Cell &) = default;
};

// The cell of list k (0 to 25, k + 1 strokes).
constexpr Cell cellOf(int list)
{
    return list < Columns ? Cell{0, list} : Cell{1, 2 * Columns - 1 - list};
}

} // namespace StrokeBoard
