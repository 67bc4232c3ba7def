#pragma once

#include "wordreadings.h"

#include <QList>
#include <QStringList>

// The syllables of a clause as they are said, one list per word: the words'
// readings (their citation forms, in tone digits) with the tone changes of
// connected speech applied.
// - 一 is yi2 before a fourth or a neutral tone (一个 yi2 ge5), yi4 before the other
//   tones; it stays yi1 alone, at the end of a word or of the clause, as a number
//   or ordinal (第一, 十一, 一二三, 一月), and is light between a repeated verb
//   (看一看 yi5).
// - 不 is bu2 before a fourth tone, and light between a repeated word (好不好 bu5).
// - A third tone before a third tone is said in the second: 你好 ni2 hao3. Runs of
//   them follow the words' structure: the parts of a word first, then the words of
//   the clause, so 展览馆 (展览+馆) is zhan2 lan2 guan3 and 小老虎 (小+老虎) xiao3 lao2 hu3.
//   Neighbouring one-syllable pieces are read as one run, all but its last changed.
// A neutral tone stays 5 and ends a run.
QList<QStringList> saidSyllables(const QList<WordReadings::Word> &clause);
