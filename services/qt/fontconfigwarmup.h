#pragma once

#include <future>

// Reads the system's font configuration on a thread of its own. Started before the
// toolkit connects to the display, it is ready by the time the first window measures
// its first caption, which would otherwise wait for it. The toolkit shares this
// process-wide configuration; should it ask first, it reads the configuration
// itself and this copy is dropped.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

private:
    std::future<void> m_read;
};
