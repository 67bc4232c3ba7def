#pragma once

#include "characterinventory.h"
#include "handwritingrecogniser.h"
#include "pinyindictionary.h"
#include "pinyinlookup.h"
#include "sharedtable.h"

// The run's tables the lookup pad's own are made from: the character list, whose
// order the candidates follow, and the pinyin dictionary, which gives the readings.
struct LookupSources
{
    SharedTable<CharacterInventory> inventory;
    SharedTable<PinyinDictionary> readings;
};

// What the lookup pad needs, made together beside the windows when a pad is first
// opened, and shared by every window's pad for the rest of the run: the recogniser
// over the stroke data, pinyin look-up over the inventory, and the readings of the
// characters it offers.
struct LookupTables
{
    HandwritingRecogniser handwriting;
    PinyinLookup pinyin;
    PinyinDictionary readings;

    // Opens the stroke data file at strokeDataPath itself, since a StrokeDataFile
    // the windows use is not to be read from another thread; waits for the run's
    // tables if they are still being read.
    static LookupTables read(const QString &strokeDataPath, const LookupSources &sources);
    // The tables read so by their first reader, for every pad handed a copy.
    static SharedTable<LookupTables> shared(QString strokeDataPath, LookupSources sources);
};
