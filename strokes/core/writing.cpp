#include "writing.h"

#include <QLineF>

#include <algorithm>

namespace {
constexpr double MinimumStep = 3; // stroke box units

// A hand that starts or wanders just outside the square still writes the stroke:
// the point is kept at the box's edge.
QPointF insideBox(QPointF point)
{
    return {std::clamp(point.x(), 0.0, StrokeBoxSize), std::clamp(point.y(), 0.0, StrokeBoxSize)};
}
} // namespace

Writing::Writing(CharacterStrokes target)
    : m_target(std::move(target))
{ }

void Writing::beginStroke(QPointF point)
{
    endStroke();
    m_strokes.append(Polyline{insideBox(point)});
    m_writing = true;
    m_grade.reset();
}

void Writing::extendStroke(QPointF point)
{
    point = insideBox(point);
    if (m_writing && QLineF(m_strokes.back().back(), point).length() >= MinimumStep)
        m_strokes.back().append(point);
}

void Writing::endStroke()
{
    m_writing = false;
}

bool Writing::undoStroke()
{
    endStroke();
    if (m_strokes.isEmpty())
        return false;
    m_strokes.removeLast();
    m_grade.reset();
    return true;
}

void Writing::clear()
{
    endStroke();
    m_strokes.clear();
    m_grade.reset();
}

const WritingGrade &Writing::check()
{
    endStroke();
    m_grade = StrokeGrader(m_target.medians()).grade(m_strokes);
    return *m_grade;
}
