#include "randomsource.h"

#include <cmath>

int RandomSource::OneTo(int n)
{
    return static_cast<int>(std::floor(Next() * n + 1));
}

int RandomSource::Below(int n)
{
    return static_cast<int>(std::floor(Next() * n));
}
