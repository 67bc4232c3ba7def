#pragma once

#include "randomsource.h"

#include <cstdint>
#include <random>

// Uniform draws in [0, 1) from a generator seeded from the clock when created.
class ClockRandom : public RandomSource
{
public:
    ClockRandom();
    // A fixed seed, for reproducing a sequence.
    explicit ClockRandom(std::uint64_t seed);

    double next() override;

private:
    std::mt19937_64 m_generator;
};
