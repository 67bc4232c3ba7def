#pragma once

#include <QString>

// The auto-mode interval in milliseconds for the seconds typed in the interval box:
// its leading number times 1000, rounded half to even. 0 (empty, zero, negative or
// non-numeric text) means the automatic advance stops. Values beyond what a timer
// holds are clamped to the longest interval it accepts (about 24.8 days).
int autoIntervalMs(const QString &secondsText);
