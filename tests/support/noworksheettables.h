#pragma once

#include "pinyindictionary.h"
#include "strokedatafile.h"

// What the textbook dialog's worksheets read, for tests that print none: an empty
// dictionary and no stroke data.
struct NoWorksheetTables
{
    const PinyinDictionary pinyin;
    const StrokeDataFile strokes{QString()};
};
