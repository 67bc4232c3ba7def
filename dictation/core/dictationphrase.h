#pragma once

#include <QString>

struct DictationPlan;

// What the voice says for entry, given the text of the first label of the words
// row: 大 with the word ○人 is "大。大人的大"; a word of several characters is said
// three times; an entry no word holds is said once. With the reading of a single
// character in tone digits, the character is said by that reading at both places
// (the one shown, which a lone character's first reading may not be) and the word
// stays characters ("da4。大人的 da4"): the voice reads the word by the word
// readings, 长 in 长辈 zhang3, and 的 in its neutral tone.
QString dictationPhrase(const QString &entry, const QString &firstWordLabel, const QString &reading = {});

// The reading of a dictated character for the voice, in tone digits ("shi2", and
// "de5" for the neutral tone, which the voice would read in the first tone without
// a digit): of several readings shown, the one whose example is word, else the
// first. Empty when no reading is shown.
QString spokenReading(const DictationPlan &plan, const QString &word);
