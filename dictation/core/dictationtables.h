#pragma once

#include "pinyindictionary.h"
#include "polyphonetable.h"

#include <functional>

// The built-in tables the dictation window works with: the polyphone table, taken
// at load, and the pinyin dictionary, assembled 300 ms later. The program uses the
// tables compiled in; tests hand in small ones.
struct DictationTables
{
    PolyphoneTable polyphones;
    std::function<PinyinDictionary()> assemblePinyin;

    static DictationTables builtIn()
    {
        return {PolyphoneTable::builtIn(), &PinyinDictionary::builtIn};
    }
};
