/*
 * Turns characters into pages of writing practice, one row each, with every position in
 * millimetres. The characters are first paired with their strokes; the layout then stacks rows
 * down a page body and starts another page when one is full. Footers come last because they state
 * the page total.
 */
#include "practicesheet.h"

#include "sheetframe.h"
#include "strokedatafile.h"

#include <algorithm>
#include <cmath>

namespace PracticeSheet {

namespace {
constexpr double PinyinEmMm = 4;
constexpr double ModelEmMm = BoxMm * 0.78;
constexpr double StripStartGapMm = 1.5;
constexpr double FrameBottomGapMm = 1;
constexpr double NoteEmMm = 3.5;
// Between the lowest point of the pinyin (its descenders) and the box.
constexpr double PinyinGapMm = 1.5;
constexpr double Tolerance = 1e-6;

// The frames share the band right of the model box; many strokes make them smaller.
QList<StripFrame> strip(qsizetype strokes, double left, double right, double bandBottom)
{
    QList<StripFrame> frames;
    if (strokes == 0)
        return frames;
    // Solves strokes * side + (strokes - 1) * gap = width for the side. In a band 163.5 mm wide,
    // 22 strokes would allow 6.67 mm and are capped at 6.5, while 30 shrink to about 4.68.
    const double side = std::min(MaxFrameMm, (right - left + FrameGapMm) / strokes - FrameGapMm);
    for (qsizetype k = 0; k < strokes; ++k)
        frames.append(
            {QRectF(left + k * (side + FrameGapMm), bandBottom - FrameBottomGapMm - side, side, side), int(k + 1)});
    return frames;
}

PracticeRow row(const Character &c, double left, double top, int boxes)
{
    PracticeRow r;
    r.character = c.character;
    r.strokes = c.strokes;
    const double boxTop = top + StripBandMm;
    r.modelBox = QRectF(left, boxTop, BoxMm, BoxMm);
    r.model = {c.character, r.modelBox, ModelEmMm, Qt::AlignCenter};
    r.pinyin = {c.syllable, QRectF(left, top, BoxMm, StripBandMm - PinyinGapMm),
                PinyinEmMm, Qt::AlignHCenter | Qt::AlignBottom,
                1,          SheetText::Face::Pinyin};
    const double rowRight = left + boxes * BoxMm;
    r.strip = strip(c.strokes.strokes.size(), r.modelBox.right() + StripStartGapMm, rowRight, boxTop);
    if (c.strokes.strokes.isEmpty())
        r.note = {NoStrokeData,
                  QRectF(r.modelBox.right() + StripStartGapMm, top, rowRight - r.modelBox.right() - StripStartGapMm,
                         StripBandMm - FrameBottomGapMm),
                  NoteEmMm, Qt::AlignLeft | Qt::AlignBottom};
    // Box 0 is the model, so at most boxes - 1 are left to trace; a short row gives up its empty
    // boxes first.
    const int traces = std::min(TraceBoxes, boxes - 1);
    for (int i = 1; i < boxes; ++i) {
        const QRectF box(left + i * BoxMm, boxTop, BoxMm, BoxMm);
        (i <= traces ? r.traceBoxes : r.emptyBoxes).append(box);
    }
    return r;
}
} // namespace

QList<Character> characters(const WorksheetSource &source, const StrokeDataFile &data)
{
    QList<Character> result;
    // A character without data keeps its row: its empty stroke list makes row() set the note and
    // strip() return no frames.
    for (const WorksheetSource::Character &c : source.distinctCharacters())
        result.append({c.character, c.syllable, data.load(c.character).value_or(CharacterStrokes{c.character, {}})});
    return result;
}

int boxesPerRow(double bodyWidthMm)
{
    // Tolerance keeps a quotient a hair under a whole number from losing a box. The minimum of 2
    // leaves room for the model and one box to trace.
    return std::max(2, int(std::floor(bodyWidthMm / BoxMm + Tolerance)));
}

int rows(double bodyHeightMm)
{
    // The last row needs no gap below it, hence the added RowGapMm: 236 mm gives 240 / 27, so 8
    // rows. layOut's equality test relies on the minimum of 1.
    return std::max(1, int(std::floor((bodyHeightMm + RowGapMm) / RowPitchMm + Tolerance)));
}

SheetLayout layOut(const QString &sourceTitle, const QList<Character> &characters, PaperSize paper)
{
    SheetLayout layout;
    layout.paper = paper;
    layout.paperMm = Paper::sizeMm(paper);
    layout.title = Title;
    SheetFrame::NewPage current =
        SheetFrame::startPage(layout.paperMm, SheetFrame::Heading::First, Title, sourceTitle, FieldLabels);
    const int boxes = boxesPerRow(current.body.width());
    // The rows stand in the middle of the body: the width is rarely a whole number of boxes.
    const double left = current.body.left() + (current.body.width() - boxes * BoxMm) / 2;
    int rowOnPage = 0;
    for (const Character &c : characters) {
        // Asked again for each page, since a continued page has a shorter heading and may hold
        // more rows. Testing before placing means a full last page is not followed by a blank one.
        if (rowOnPage == rows(current.body.height())) {
            layout.pages.append(current.page);
            current =
                SheetFrame::startPage(layout.paperMm, SheetFrame::Heading::Continued, Title, sourceTitle, FieldLabels);
            rowOnPage = 0;
        }
        current.page.rows.append(row(c, left, current.body.top() + rowOnPage * RowPitchMm, boxes));
        ++rowOnPage;
    }
    // The page in progress is still unsaved here; with no characters this gives one page with just
    // its heading.
    layout.pages.append(current.page);
    SheetFrame::numberPages(layout, sourceTitle);
    return layout;
}

} // namespace PracticeSheet
