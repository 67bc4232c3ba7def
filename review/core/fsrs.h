#pragma once

#include <array>

// FSRS-6, the memory model that decides when a character is asked again. A
// character's memory is its stability S (days until recall falls to 90%) and its
// difficulty D (1..10). Only two grades occur here: a character written right is
// Good, one written wrong is Again.
class Fsrs
{
public:
    enum class Grade { Again = 1, Good = 3 };

    struct Memory
    {
        double stability = 0;
        double difficulty = 0;
    };

    static constexpr std::array<double, 21> DefaultWeights{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                                           0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                                           1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    static constexpr int MaximumIntervalDays = 36500;
    static constexpr double DefaultRetention = 0.9;

    explicit Fsrs(double desiredRetention = DefaultRetention, const std::array<double, 21> &weights = DefaultWeights);

    // The memory after the very first review.
    Memory first(Grade grade) const;
    // The memory after a review elapsedDays whole days after the previous one. Zero
    // days is a same-day review: its stability follows the short-term formula (w17–w19)
    // instead, because a second look within a day says little about long-term memory.
    Memory next(const Memory &memory, int elapsedDays, Grade grade) const;

    // R = (1 + F·t/S)^(−w20), the chance of recalling after t days.
    double recall(double stability, double elapsedDays) const;
    // The whole days until recall falls to the desired retention, at least one.
    int intervalDays(double stability) const;

private:
    // Takes a plain grade value: the mean reversion aims at Easy (4), a grade never given here.
    double initialDifficulty(int grade) const;

    std::array<double, 21> m_w;
    double m_decay;
    double m_factor;
    double m_intervalModifier;
};
