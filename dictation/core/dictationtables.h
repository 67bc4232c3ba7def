#pragma once

#include "characterinventory.h"
#include "lexicon.h"
#include "pinyindictionary.h"
#include "polyphonetable.h"
#include "sharedtable.h"

// The tables the dictation window reads: the polyphone table, the pinyin dictionary,
// the character list and the word, idiom and poem files. The program builds them once per run and hands
// the same ones to every window it opens; a table may not be built yet when the
// window opens, and the first dictation that needs it waits for it. Tests hand in
// small ones.
struct DictationTables
{
    PolyphoneTable polyphones;
    SharedTable<PinyinDictionary> pinyin;
    SharedTable<CharacterInventory> inventory;
    SharedTable<Lexicon::Texts> lexicon;
};
