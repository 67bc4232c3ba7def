/*
 * Feeds one arbitrary text to the dictionary, the polyphone table and the homophone index; no
 * result is checked, so only a crash or sanitizer report fails.
 */
#include "fuzzinput.h"
#include "homophones.h"
#include "pinyindictionary.h"
#include "polyphonetable.h"
#include "textreading.h"

// Any pinyin dictionary and polyphone table text, asked about its own characters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const QString text = input.restAsFileText();
    const PinyinDictionary dictionary(text);
    const PolyphoneTable polyphones(text);
    const HomophoneIndex homophones(text);
    // One UTF-16 unit is taken at a time, so half a surrogate pair is looked up too.
    for (qsizetype i = 0; i < std::min<qsizetype>(text.size(), 64); ++i) {
        const QString c = text.mid(i, 1);
        homophones.homophones(dictionary.syllableOf(c));
        dictionary.pinyinOf(c);
        polyphones.readings(c);
        polyphones.isPolyphone(c);
    }
    textReading(text, dictionary);
    return 0;
}
