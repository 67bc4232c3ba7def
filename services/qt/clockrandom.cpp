#include "clockrandom.h"

#include <chrono>

ClockRandom::ClockRandom()
    : ClockRandom(std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{ }

ClockRandom::ClockRandom(std::uint64_t seed)
    : m_generator(seed)
{ }

double ClockRandom::next()
{
    // The top 53 bits as a fraction: exactly representable, so the result is
    // never rounded up to 1 (which std::generate_canonical may do).
    return double(m_generator() >> 11) * 0x1.0p-53;
}
