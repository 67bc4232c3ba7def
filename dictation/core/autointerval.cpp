/*
 * Turns typed seconds into a timer interval, clamping before the conversion to int could overflow.
 */
#include "autointerval.h"

#include "numbers.h"

#include <limits>

int autoIntervalMs(const QString &secondsText)
{
    constexpr int Longest = std::numeric_limits<int>::max();
    const double ms = leadingNumber(secondsText) * 1000.0;
    // Written as a negation so that NaN gives 0 too.
    if (!(ms > 0))
        return 0;
    if (ms >= double(Longest))
        return Longest;
    return int(roundHalfEven(ms));
}
