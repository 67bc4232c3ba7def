#pragma once

#include "characterstrokes.h"

#include <QList>

// How one written stroke compares with the stroke of the character at its place.
struct StrokeVerdict
{
    enum Kind {
        Correct,
        WrongShape, // start, end, direction or course differ from the expected stroke
        WrongOrder, // it is another stroke of the character, written out of turn
        Extra, // the character has no stroke at this place
    };

    Kind kind = Correct;
    int expectedStroke = -1; // the character's stroke due here; -1 for Extra
    int writtenAs = -1; // WrongOrder: the character's stroke this one matches
    bool startOff = false;
    bool endOff = false;
    bool reversed = false;
};

struct WritingGrade
{
    int expectedCount = 0;
    QList<StrokeVerdict> strokes; // one per written stroke, in writing order

    bool correct() const;
    bool countMatches() const { return strokes.size() == expectedCount; }
    bool orderFault() const;
    // The character's strokes the learner did not reach.
    int missingCount() const;
};

// How far a written stroke may lie from the expected one, in the 1024 stroke box
// after the writing is fitted onto the character.
struct StrokeTolerances
{
    double meanDistance = 70;
    double endDistance = 100;
    double directionDegrees = 45;
};

// Grades a writing of a known character stroke by stroke against the
// character's centre lines. The writing is first fitted onto the character (its
// centre and spread, with a little freedom for its proportions), so a character
// written smaller, larger or off centre is still judged by its strokes. Each stroke is then compared with the
// one due at its place: start and end points, overall direction, and the mean
// distance between the two curves resampled to the same number of points. A
// stroke that fails there but passes against another stroke of the character is
// an order fault.
class StrokeGrader
{
public:
    explicit StrokeGrader(const QList<Polyline> &medians, StrokeTolerances tolerances = {});

    // written: the learner's strokes in the stroke box (y down), in writing order.
    WritingGrade grade(const QList<Polyline> &written) const;

private:
    struct Comparison
    {
        double mean = 0;
        double start = 0;
        double end = 0;
        double degrees = 0;
    };

    Comparison compare(const Polyline &written, const Polyline &median) const;
    bool passes(const Comparison &comparison) const;
    QList<Polyline> fitted(const QList<Polyline> &written) const;

    QList<Polyline> m_medians; // resampled
    StrokeTolerances m_tolerances;
};
