#pragma once

#include "handwritingrecogniser.h"
#include "pinyindictionary.h"
#include "pinyinlookup.h"

class AppDir;

// What the lookup pad needs, read together beside the windows when the pad is
// first opened: the recogniser over the stroke data, pinyin look-up over the
// inventory, and the readings of the characters it offers.
struct LookupTables
{
    HandwritingRecogniser handwriting;
    PinyinLookup pinyin;
    PinyinDictionary readings;

    // Opens the stroke data file at strokeDataPath itself, since a StrokeDataFile
    // the windows use is not to be read from another thread.
    static LookupTables read(const QString &strokeDataPath, const AppDir &dir);
};
