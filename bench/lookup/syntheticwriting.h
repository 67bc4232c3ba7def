#pragma once

#include "characterstrokes.h"

#include <random>

// Writings of a character made from its stroke data the way a child's hand changes
// it, for measuring the recogniser. None is the stored centre lines themselves.
namespace SyntheticWriting {

enum class Kind {
    Neat, // centre lines resampled, points jittered, the whole slightly turned and scaled
    Child, // turned, squeezed, sheared, strokes displaced; some strokes swapped or backwards
    Redrawn, // as Child, each stroke's ends overshot or short, and sometimes two strokes joined
    Outline, // traced midway between the sides of each stroke's outline, then as Neat
    OutlineRedrawn, // traced from the outline, then as Redrawn
};

QList<Polyline> write(const CharacterStrokes &character, Kind kind, std::mt19937 &random);

// The line midway between the two sides of a stroke's outline, from the side
// nearest where the brush starts to the side nearest where it leaves.
Polyline outlineCentre(const Stroke &stroke);

} // namespace SyntheticWriting
