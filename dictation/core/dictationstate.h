#pragma once

#include "printsheet.h"
#include "testpick.h"

#include <QString>

class ReviewSchedule;

// What the dictation window owns beyond its controls: kept for the whole run, also
// while the window is closed. Never saved. Only the dictation session changes it.
struct DictationState
{
    // The entry dictated last and the list it came from.
    QString currentEntry;
    int currentList = 0;

    // The options of the last test pick.
    TestPick::Options test;
    // The range of the last range worksheet.
    PrintSheet::Range printRange;

    // The schedule of 今日复习, owned by the program; none in tests that leave it out.
    ReviewSchedule *reviewSchedule = nullptr;
};
