#pragma once

#include <QString>

// What the voice says for entry, given the text of the first label of the words
// row: 大 with the word ○人 is "大。大人的大"; a word of several characters is said
// three times; an entry no word holds is said once.
QString dictationPhrase(const QString &entry, const QString &firstWordLabel);
