#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// The median of several runs in milliseconds, so one slow run on a shared machine
// does not decide the figure.
inline double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline void report(const char *what, double ms)
{
    std::printf("%-58s %9.2f ms\n", what, ms);
}

inline void reportRatio(const char *what, double ratio)
{
    std::printf("%-58s %9.2f x\n", what, ratio);
}
