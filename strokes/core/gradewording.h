#pragma once

#include "strokegrader.h"

#include <QString>

// The sentence the writing pad shows (and a screen reader reads) after a check:
// right, or the first thing that went wrong, counted in strokes as a child
// counts them (from 1).
QString gradeWording(const WritingGrade &grade);
