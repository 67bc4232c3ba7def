#pragma once

#include "pinyindictionary.h"
#include "strokedatafile.h"

// What the textbook dialog's worksheets read, for tests that print none: an empty
// dictionary, no words and no stroke data.
struct NoWorksheetTables
{
    const PinyinDictionary pinyin;
    const QString words;
    const StrokeDataFile strokes{QString()};
};
