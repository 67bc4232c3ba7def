#pragma once

#include <QString>

// The icon state of a tier item. MarkUnset and MarkPlain behave alike everywhere;
// they differ only in the icon (none, yellow).
enum Mark : int {
    MarkUnset = 0,
    MarkPlain = 1, // yellow: marks cleared
    MarkGreen = 2, // 会写
    MarkRed = 3, // 不会写
    MarkBlue = 4, // picked for the current test
};

// One entry of a list of the dictation window's board. The entry is what is
// dictated and is never shown; the number is shown and gives the key.
struct BoardItem
{
    QString number;
    QString key;
    QString entry;
    Mark mark = MarkUnset;
    bool polyphone = false; // number drawn in red
    bool bold = false; // set by character lookup

    static QString keyOf(const QString &number) { return u'K' + number; }
    static BoardItem numbered(const QString &number, const QString &entry) { return {number, keyOf(number), entry}; }

    friend bool operator==(const BoardItem &, const BoardItem &) = default;
};
