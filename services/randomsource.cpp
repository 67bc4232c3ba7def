/*
 * Scales next() to whole numbers: with n = 6, a draw of 0.5 gives oneTo 4 and below 3.
 */
#include "randomsource.h"

#include <cmath>

int RandomSource::oneTo(int n)
{
    return static_cast<int>(std::floor(next() * n + 1));
}

int RandomSource::below(int n)
{
    return static_cast<int>(std::floor(next() * n));
}
