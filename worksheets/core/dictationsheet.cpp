/*
 * Lays out a dictation worksheet in millimetres: question pages with boxes to write in under their
 * pinyin, then answer pages that list the entries under the same numbers. layOut() sets the paper
 * size first, since both page builders read it, and numbers the pages once all of them exist. Each
 * builder fills a current page, appends it when another row does not fit, and appends the last one
 * after its loop, so even an empty source gives one page of each kind.
 */
#include "dictationsheet.h"

#include "sheetframe.h"

#include <algorithm>
#include <cmath>

namespace DictationSheet {

namespace {
constexpr double PinyinEmMm = 4.5;
constexpr double HintEmMm = 4;
constexpr double NumberEmMm = 3.2;
constexpr double AnswerNumberWidthMm = 10;
constexpr double AnswerEmMm = 5.5;
constexpr double AnswerGapMm = 4;
constexpr int AnswerColumnCharacters = 4;
constexpr double AnswerRowMm = 9;
// Absorbs rounding errors in sums of millimetres, so that what fits exactly is not counted as too
// wide.
constexpr double Tolerance = 1e-6;

double questionWidth(qsizetype characters)
{
    return NumberWidthMm + characters * BoxMm;
}

// The pieces an entry is written in: a word longer than a row breaks into rows.
QList<QStringList> pieces(const QStringList &characters, qsizetype perRow)
{
    // perRow must be at least 1, or the loop would not advance. Twelve characters with perRow 5
    // give pieces of 5, 5 and 2; an entry without characters gives none and draws no question.
    QList<QStringList> parts;
    for (qsizetype i = 0; i < characters.size(); i += perRow)
        parts.append(characters.mid(i, perRow));
    return parts;
}

// topLeft is the corner of the pinyin band, with the boxes below it. count decides the number of
// boxes; where syllables is shorter, value() gives an empty string and the band stays blank.
// Number 0 marks a continued piece and leaves numberText unset.
Question question(int number, const QStringList &syllables, qsizetype count, const QString &hint, QPointF topLeft)
{
    Question q;
    q.number = number;
    const double boxTop = topLeft.y() + PinyinBandMm;
    const double boxLeft = topLeft.x() + NumberWidthMm;
    if (number > 0)
        q.numberText = {QString::number(number), QRectF(topLeft.x(), boxTop, NumberWidthMm - 0.8, NumberEmMm * 1.6),
                        NumberEmMm, Qt::AlignRight | Qt::AlignTop};
    for (qsizetype i = 0; i < count; ++i) {
        const QRectF box(boxLeft + i * BoxMm, boxTop, BoxMm, BoxMm);
        q.boxes.append(box);
        q.pinyin.append({syllables.value(i), QRectF(box.left(), topLeft.y(), BoxMm, PinyinBandMm), PinyinEmMm,
                         Qt::AlignHCenter | Qt::AlignBottom});
    }
    q.hint = {hint, QRectF(boxLeft, boxTop + BoxMm, count * BoxMm, HintBandMm), HintEmMm, Qt::AlignCenter};
    return q;
}

void layOutQuestions(SheetLayout &layout, const WorksheetSource &source)
{
    using SheetFrame::startPage;
    SheetFrame::NewPage current =
        startPage(layout.paperMm, SheetFrame::Heading::First, Title, source.title, FieldLabels);
    const int perRow = columns(current.body.width());
    // Single characters stand in even columns across the whole width; words take
    // the same gap.
    const double gap = perRow > 1 ? (current.body.width() - perRow * questionWidth(1)) / (perRow - 1) : 0;
    // At least 1, as pieces() requires.
    const qsizetype boxesPerRow = std::max<qsizetype>(1, qsizetype((current.body.width() - NumberWidthMm) / BoxMm));
    double x = current.body.left();
    int row = 0;
    auto newRow = [&] {
        x = current.body.left();
        ++row;
        // newRow() runs only when a piece is waiting to be placed, so no page is started that
        // would stay empty.
        if (row >= rows(current.body.height())) {
            layout.pages.append(current.page);
            // gap and boxesPerRow are not worked out again, so continued pages must have the same
            // body width as the first.
            current = startPage(layout.paperMm, SheetFrame::Heading::Continued, Title, source.title, {});
            row = 0;
        }
    };
    for (qsizetype n = 0; n < source.entries.size(); ++n) {
        const SheetEntry &entry = source.entries[n];
        qsizetype done = 0;
        for (const QStringList &piece : pieces(entry.characters, boxesPerRow)) {
            const double width = questionWidth(piece.size());
            // A piece at the left edge is never moved on, since a new row would be no wider and
            // the old one would stay blank.
            if (x > current.body.left() && x + width > current.body.right() + Tolerance)
                newRow();
            const QPointF topLeft(x, current.body.top() + row * RowPitchMm);
            // Only the first piece carries the number and hint. done keeps the syllables in step
            // with the characters already placed.
            current.page.questions.append(question(done == 0 ? int(n + 1) : 0, entry.syllables.mid(done, piece.size()),
                                                   piece.size(), done == 0 ? entry.hint : QString(), topLeft));
            x += width + gap;
            done += piece.size();
        }
    }
    layout.pages.append(current.page);
}

// The answers stand in columns wide enough for a short word; a longer one takes as
// many columns as it needs, and a row holds what fits.
void layOutAnswers(SheetLayout &layout, const WorksheetSource &source)
{
    SheetFrame::NewPage current =
        SheetFrame::startPage(layout.paperMm, SheetFrame::Heading::AnswerKey, Title, source.title, {});
    // A column is 10 + 4 × 5.5 = 32 mm wide. Adding one gap to the body width makes up for the
    // last column having none after it: a 180 mm body gives 184 / 36, so 5 columns.
    const double columnWidth = AnswerNumberWidthMm + AnswerColumnCharacters * AnswerEmMm;
    const int perRow = std::max(1, int((current.body.width() + AnswerGapMm) / (columnWidth + AnswerGapMm)));
    const int rowsPerPage = std::max(1, int(current.body.height() / AnswerRowMm));
    int row = 0;
    int column = 0;
    for (qsizetype n = 0; n < source.entries.size(); ++n) {
        const QString text = source.entries[n].text();
        const double needed = AnswerNumberWidthMm + source.entries[n].characters.size() * AnswerEmMm;
        // Four characters need 32 mm, (32 + 4) / 36 = 1 column; five need 37.5 mm, which rounds up
        // to 2. The cap at perRow ensures that the span fits an empty row.
        const int span =
            std::clamp(int(std::ceil((needed + AnswerGapMm) / (columnWidth + AnswerGapMm) - Tolerance)), 1, perRow);
        if (column > 0 && column + span > perRow) {
            column = 0;
            ++row;
        }
        // row grows by one at most per entry, and column has just been set to 0 when the limit is
        // reached, so only row is reset.
        if (row == rowsPerPage) {
            layout.pages.append(current.page);
            current = SheetFrame::startPage(layout.paperMm, SheetFrame::Heading::AnswerKey, Title, source.title, {});
            row = 0;
        }
        const double left = current.body.left() + column * (columnWidth + AnswerGapMm);
        const double top = current.body.top() + row * AnswerRowMm;
        // The gaps between spanned columns belong to the answer: a span of 2 gives 2 × 32 + 4 = 68
        // mm.
        const double width = span * columnWidth + (span - 1) * AnswerGapMm;
        Answer answer;
        answer.number = int(n + 1);
        answer.numberText = {QString::number(n + 1) + u'.', QRectF(left, top, AnswerNumberWidthMm - 1, AnswerRowMm),
                             HintEmMm, Qt::AlignRight | Qt::AlignVCenter};
        answer.text = {text, QRectF(left + AnswerNumberWidthMm, top, width - AnswerNumberWidthMm, AnswerRowMm),
                       AnswerEmMm, Qt::AlignLeft | Qt::AlignVCenter};
        current.page.answers.append(answer);
        column += span;
    }
    layout.pages.append(current.page);
}
} // namespace

// n columns need only n - 1 gaps, hence the extra MinGapMm on the body width. The result is at
// least 1, even for a body narrower than one question.
int columns(double bodyWidthMm)
{
    return std::max(1, int(std::floor((bodyWidthMm + MinGapMm) / (questionWidth(1) + MinGapMm) + Tolerance)));
}

// The last row needs no gap below it, so one RowGapMm is added before dividing by the pitch.
int rows(double bodyHeightMm)
{
    return std::max(1, int(std::floor((bodyHeightMm + RowGapMm) / RowPitchMm + Tolerance)));
}

SheetLayout layOut(const WorksheetSource &source, PaperSize paper)
{
    SheetLayout layout;
    layout.paper = paper;
    layout.paperMm = Paper::sizeMm(paper);
    layout.title = Title;
    layOutQuestions(layout, source);
    layOutAnswers(layout, source);
    SheetFrame::numberPages(layout, source.title);
    return layout;
}

} // namespace DictationSheet
