#pragma once

#include "pinyindictionary.h"

class ReviewSchedule;
class StrokeDataFile;

#include <QString>

// What the dictation window owns beyond its controls: kept for the whole run, also
// while the window is closed, and read by the other windows (pinyin above all).
// Never saved.
struct DictationState
{
    // The pinyin dictionary, assembled 300 ms after each load of the window.
    PinyinDictionary pinyin;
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
    // The stroke data file, opened once by the program; none without it.
    StrokeDataFile *strokeData = nullptr;
};
