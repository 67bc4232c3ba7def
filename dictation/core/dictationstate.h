#pragma once

#include "pinyindictionary.h"

#include <QString>

// What the dictation window owns beyond its controls: kept for the whole run, also
// while the window is closed, and read by the other windows (str1str above all).
// Never saved.
struct DictationState
{
    // The pinyin dictionary, assembled 300 ms after each load of the window.
    PinyinDictionary str1str;
    // The entry dictated last and the list it came from.
    QString CurrentEntry;
    int CurrentListIndex = 0;

    // Test options.
    int TestList = 0;
    int TestNum = 0;
    bool GreenSelect = false;

    // Print range, the higher number first.
    int PrintHao1 = 0;
    int PrintHao2 = 0;
};
