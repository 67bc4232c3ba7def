#pragma once

#include "fsrs.h"

class AppDir;

// The [Review] group of qingjian.ini, the user's own file before the installed one.
// A missing or unusable value keeps its default, so a hand-edited file never stops
// the review from working.
struct ReviewSettings
{
    double desiredRetention = Fsrs::DefaultRetention; // DesiredRetention: 0.70..0.99
    int dailyLimit = 30; // DailyLimit: characters planned a day, old and new together
    int newPerDay = 10; // NewPerDay: new characters a day, within DailyLimit

    static ReviewSettings load(const AppDir &dir);
};
