#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class PinyinDictionary;

// One thing the learner writes on a sheet: a character or a word.
struct SheetEntry
{
    QStringList characters;
    // The tone-marked reading, one syllable per character (empty where unknown).
    QStringList syllables;
    // For a single character: a short word holding it, the character as "○", so
    // that characters of the same sound can be told apart. Empty for words.
    QString hint;

    QString text() const { return characters.join(QString()); }
    friend bool operator==(const SheetEntry &, const SheetEntry &) = default;
};

// What a sheet is made from: the title of its source (a lesson, a range of
// numbers, the new-character box, today's review) and its entries in order.
struct WorksheetSource
{
    QString title;
    QList<SheetEntry> entries;

    // The longest hint word; longer words would not fit under a box.
    static constexpr int HintMaxLength = 4;

    // texts are characters or words in sheet order. Only Han characters are kept
    // (a typed "、" or space is no question), empty and repeated entries go. Words
    // are read with the context rules of polyphonic characters. A character's hint
    // is the first word of preferredWords (the lesson's own, read by lessonWords)
    // that holds it, else the first of wordsText (2.txt, child's words first); a
    // character with several readings takes the polyphone table's word of the
    // reading printed over it. No hint blanks its whole word ("○○"), and none is,
    // or holds, a question of the same sheet.
    static WorksheetSource make(const QString &title, const QStringList &texts, const PinyinDictionary &dictionary,
                                QStringView wordsText, const QString &preferredWords = {});

    // What the sheet holds, for the dialog: "第一课：12个字、3个词", or that there
    // is nothing to write.
    QString summary() const;

    // The distinct characters of the entries in order, each with its reading in
    // the entry it first came from.
    struct Character
    {
        QString character;
        QString syllable;
        friend bool operator==(const Character &, const Character &) = default;
    };
    QList<Character> distinctCharacters() const;
};
