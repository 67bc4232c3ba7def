/*
 * Calculates how a character's memory changes with each review and how long to wait for the next
 * one. first() gives the starting memory, next() takes the previous memory and returns the new
 * one, and intervalDays() turns its stability into days. The object keeps only the weights and
 * three constants derived from them, so the caller holds the memories.
 */
#include "fsrs.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double MinimumStability = 0.001;
constexpr int EasyGrade = 4;

int gradeValue(Fsrs::Grade grade)
{
    return static_cast<int>(grade);
}
} // namespace

// The factor makes recall(S, S) exactly 0.9, and the modifier is 1 at a retention of 0.9, so the
// interval is then the rounded stability. Each constant needs the one before it, so their
// declaration order matters.
Fsrs::Fsrs(double desiredRetention, const std::array<double, 21> &weights)
    : m_w(weights)
    , m_decay(-weights[20])
    , m_factor(std::pow(0.9, 1.0 / m_decay) - 1.0)
    , m_intervalModifier((std::pow(desiredRetention, 1.0 / m_decay) - 1.0) / m_factor)
{ }

double Fsrs::initialDifficulty(int grade) const
{
    return m_w[4] - std::exp((grade - 1) * m_w[5]) + 1.0;
}

Fsrs::Memory Fsrs::first(Grade grade) const
{
    // The first four weights are starting stabilities by grade: by default Again takes 0.212 and
    // Good 2.3065.
    return {std::max(m_w[gradeValue(grade) - 1], 0.1), std::clamp(initialDifficulty(gradeValue(grade)), 1.0, 10.0)};
}

Fsrs::Memory Fsrs::next(const Memory &memory, int elapsedDays, Grade grade) const
{
    const double s = memory.stability;
    const double d = memory.difficulty;
    const int g = gradeValue(grade);
    double stability;
    // A negative gap counts as the same day too.
    if (elapsedDays <= 0) {
        const double increase = std::pow(s, -m_w[19]) * std::exp(m_w[17] * (g - 3 + m_w[18]));
        stability = s * (grade == Grade::Good ? std::max(increase, 1.0) : increase);
    } else {
        const double r = recall(s, elapsedDays);
        if (grade == Grade::Again) {
            const double afterLapse =
                m_w[11] * std::pow(d, -m_w[12]) * (std::pow(s + 1, m_w[13]) - 1) * std::exp((1 - r) * m_w[14]);
            // A lapse never leaves more stability than a same-day miss would.
            stability = std::min(s / std::exp(m_w[17] * m_w[18]), afterLapse);
        } else {
            stability =
                s * (1 + std::exp(m_w[8]) * (11 - d) * std::pow(s, -m_w[9]) * (std::exp((1 - r) * m_w[10]) - 1));
        }
    }
    // Good leaves the difficulty unchanged here; Again raises it by less the closer it is to 10,
    // by default from 5 to about 8.35.
    const double damped = d - m_w[6] * (g - 3) * (10 - d) / 9;
    const double reverted = m_w[7] * initialDifficulty(EasyGrade) + (1 - m_w[7]) * damped;
    return {std::clamp(stability, MinimumStability, double(MaximumIntervalDays)), std::clamp(reverted, 1.0, 10.0)};
}

double Fsrs::recall(double stability, double elapsedDays) const
{
    return std::pow(1 + m_factor * elapsedDays / stability, m_decay);
}

int Fsrs::intervalDays(double stability) const
{
    const double days = std::round(stability * m_intervalModifier);
    // Clamped before the cast, since converting a double too large for int is undefined.
    return static_cast<int>(std::clamp(days, 1.0, double(MaximumIntervalDays)));
}
