#pragma once

#include "sharedtable.h"

#include <QList>
#include <QString>

#include <functional>

class AppDir;

// Lookups over the lexicon texts (2.txt, 成语.txt, 古诗.txt): one entry per line.
// The program writes CR LF; a file saved elsewhere with LF or lone CR line ends is
// read by its lines just the same. Positions are 1-based UTF-16 code units.
namespace Lexicon {

inline const QString WordsFile = QStringLiteral("2.txt");
inline const QString IdiomsFile = QStringLiteral("成语.txt");
inline const QString PoemsFile = QStringLiteral("古诗.txt");

// The three texts of a folder, as read from its files; a missing file reads empty.
struct Texts
{
    QString words;
    QString idioms;
    QString poems;

    static Texts read(const AppDir &dir);
    // The texts of dir as a table of the run: read once, on its first use or on a
    // thread once prepared, and shared by every window that shows words.
    static SharedTable<Texts> shared(const AppDir &dir);
};

// What a row of entries shows when no entry holds the character.
inline const QString NothingFound = QStringLiteral(" ");

struct Hit
{
    qsizetype position;
    QString entry;
    friend bool operator==(const Hit &, const Hit &) = default;
};

// The lines of text in order, split at each CR LF, lone LF or lone CR.
QList<QStringView> lines(QStringView text);

// The entry line that holds position p; a position outside the text means its
// nearest end. A position on a line break ends the line before it, except the LF of
// a CR LF, which belongs to the line after it.
QString entryAround(QStringView text, qsizetype p);

// One hit per occurrence of term, in text order: an entry holding the term twice is
// yielded twice. At most maxResults hits (all when negative). An empty term finds
// nothing.
QList<Hit> entriesContaining(QStringView text, QStringView term, qsizetype maxResults = -1);
// The same hits one at a time, until found returns false: a search for the first
// entry of some kind reads no further than it.
void forEachEntryContaining(QStringView text, QStringView term, const std::function<bool(const Hit &)> &found);

} // namespace Lexicon
