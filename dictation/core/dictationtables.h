#pragma once

#include "pinyindictionary.h"
#include "polyphonetable.h"
#include "sharedtable.h"

// The built-in tables the dictation window reads: the polyphone table and the
// pinyin dictionary. The program builds them once per run and hands the same ones to
// every window it opens; the dictionary may not be built yet when the window opens,
// and the first dictation that needs it waits for it. Tests hand in small ones.
struct DictationTables
{
    PolyphoneTable polyphones;
    SharedTable<PinyinDictionary> pinyin;
};
