#pragma once

#include <QString>

// One saved lesson: the textbook it comes from, the characters and the words to
// dictate. The id is the shared-list server's; local sets and fresh uploads have none.
struct TextbookList
{
    QString edition; // edition, "教材"
    QString grade; // grade and term, "年级"
    QString lesson; // lesson name, "课文名字"
    QString characters; // characters, as typed
    QString words; // words separated by spaces
    QString id;

    friend bool operator==(const TextbookList &, const TextbookList &) = default;
};
