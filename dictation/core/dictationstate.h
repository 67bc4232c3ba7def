#pragma once

#include <QString>

class ReviewSchedule;

// What the dictation window owns beyond its controls: kept for the whole run, also
// while the window is closed. Never saved.
struct DictationState
{
    // The entry dictated last and the list it came from.
    QString currentEntry;
    int currentList = 0;

    // Test options.
    int testTier = 0;
    int testCount = 0;
    bool skipKnown = false;

    // Print range, the higher number first.
    int printFrom = 0;
    int printTo = 0;

    // The schedule of 今日复习, owned by the program; none in tests that leave it out.
    ReviewSchedule *reviewSchedule = nullptr;
};
