#pragma once

#include "characterstrokes.h"
#include "strokegrader.h"

#include <optional>

// A learner's writing of a target character on a pad: strokes in the stroke box
// as they are drawn, undo and clear, and the grade of the last check. Any change
// to the strokes drops the grade, so what is shown graded is what was checked.
class Writing
{
public:
    Writing() = default;
    explicit Writing(CharacterStrokes target);

    const CharacterStrokes &target() const { return m_target; }
    const QList<Polyline> &strokes() const { return m_strokes; }
    bool isWriting() const { return m_writing; }

    // A point outside the stroke box is kept at its edge.
    void beginStroke(QPointF point);
    // Points closer than a hair to the last one are dropped: a pen reports far
    // more than the grader needs.
    void extendStroke(QPointF point);
    void endStroke();
    // False when there is nothing to undo.
    bool undoStroke();
    void clear();

    const WritingGrade &check();
    const std::optional<WritingGrade> &grade() const { return m_grade; }

private:
    CharacterStrokes m_target;
    QList<Polyline> m_strokes;
    bool m_writing = false;
    std::optional<WritingGrade> m_grade;
};
