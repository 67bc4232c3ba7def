#pragma once

#include "characterstrokes.h"
#include "paper.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// A laid-out sheet: every position in millimetres from the paper's top left corner,
// every text with the height of its characters (its em) in millimetres, so the
// painter only draws and the rules are checked without any font or device.

struct SheetText
{
    // The 楷 face of the characters, or the face of the pinyin, whose a and g have
    // the single-storey forms children learn to write.
    enum class Face { Kai, Pinyin };

    QString text;
    QRectF rect;
    double emMm = 0;
    Qt::Alignment alignment = Qt::AlignCenter;
    // Lines the text may take in its rect; a text of one line that is wider than
    // its rect is set smaller, never cut.
    int lines = 1;
    Face face = Face::Kai;

    bool isEmpty() const { return text.isEmpty(); }
};

// A blank to write on after its label: 姓名, 日期, 得分.
struct HeaderField
{
    SheetText label;
    QLineF blank;
};

struct PageHeading
{
    SheetText title;
    SheetText source; // empty on continued pages
    QList<HeaderField> fields; // on every page a pupil writes on
};

// One question of 看拼音写汉字: its reading above a 田字格 per character. A word
// too long for a row goes on in the next row, without its number again.
struct Question
{
    int number = 0; // 0 on the continuation of a long word
    SheetText numberText;
    QList<SheetText> pinyin; // one syllable centred over each box
    QList<QRectF> boxes;
    SheetText hint;
};

struct Answer
{
    int number = 0;
    SheetText numberText;
    SheetText text;
};

// One frame of the stroke order: the character's first strokesShown strokes, the
// last of them the one just added.
struct StripFrame
{
    QRectF box;
    int strokesShown = 0;
};

// One row of 田字格 practice: the model character, its stroke order as a strip of
// growing frames, boxes with the character in grey to trace, then empty boxes. A
// character the stroke data lacks has a note where the strip would be, and is
// traced in the face of the model.
struct PracticeRow
{
    QString character;
    CharacterStrokes strokes; // none when the stroke data lacks the character
    SheetText pinyin;
    SheetText model; // the character in its box
    QRectF modelBox;
    QList<StripFrame> strip;
    SheetText note;
    QList<QRectF> traceBoxes;
    QList<QRectF> emptyBoxes;
};

struct SheetPage
{
    PageHeading heading;
    QList<Question> questions;
    QList<Answer> answers;
    QList<PracticeRow> rows;
    SheetText footer;
};

struct SheetLayout
{
    PaperSize paper = PaperSize::A4;
    QSizeF paperMm;
    QString title;
    QList<SheetPage> pages;
};
