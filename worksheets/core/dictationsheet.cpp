#include "dictationsheet.h"

#include "sheetframe.h"

#include <algorithm>
#include <cmath>

namespace DictationSheet {

namespace {
constexpr double BoxStepMm = 2;
constexpr double PinyinEmMm = 4.5;
constexpr double HintEmMm = 4;
constexpr double NumberEmMm = 3.2;
constexpr double AnswerNumberWidthMm = 9;
constexpr double AnswerEmMm = 5.5;
constexpr double AnswerGapMm = 3;
constexpr int AnswerColumnCharacters = 4;
// A face's characters may be a little wider than its em: room so nothing is cut.
constexpr double AnswerSlackMm = 1.5;
constexpr double AnswerRowMm = 9;
// Absorbs rounding errors in sums of millimetres, so that what fits exactly is not counted as too
// wide.
constexpr double Tolerance = 1e-6;

// What a row holds of an entry: all of it, or the part of a long word that fits.
struct Piece
{
    int number = 0; // 0 on the continuation of a long word
    QStringList syllables;
    QString hint;
    qsizetype boxes() const { return syllables.size(); }
};
using Row = QList<Piece>;

// The sizes of a sheet with boxes of one side, in a body of one width.
struct Grid
{
    double box = BoxMm;
    double width = 0;

    double rowHeight() const { return PinyinBandMm + box + HintBandMm; }
    double pieceWidth(qsizetype boxes) const { return NumberWidthMm + boxes * box; }
    qsizetype boxesPerRow() const
    {
        return std::max<qsizetype>(1, qsizetype(std::floor((width - NumberWidthMm) / box + Tolerance)));
    }
    // Single characters stand in even columns across the whole width; words take
    // the same gap where the row has room for it.
    double columnGap() const
    {
        const int perRow = std::max(1, int(std::floor((width + MinGapMm) / (pieceWidth(1) + MinGapMm) + Tolerance)));
        return perRow > 1 ? (width - perRow * pieceWidth(1)) / (perRow - 1) : 0;
    }
    int rowsIn(double height) const
    {
        return std::max(1, int(std::floor((height + MinRowGapMm) / (rowHeight() + MinRowGapMm) + Tolerance)));
    }
};

QList<Piece> piecesOf(const WorksheetSource &source, const Grid &grid)
{
    QList<Piece> pieces;
    const qsizetype perRow = grid.boxesPerRow();
    for (qsizetype n = 0; n < source.entries.size(); ++n) {
        const SheetEntry &entry = source.entries[n];
        QStringList syllables = entry.syllables;
        syllables.resize(entry.characters.size());
        for (qsizetype done = 0; done < syllables.size(); done += perRow)
            pieces.append(
                {done == 0 ? int(n + 1) : 0, syllables.mid(done, perRow), done == 0 ? entry.hint : QString()});
    }
    return pieces;
}

// A row takes every piece that fits beside the ones before it.
QList<Row> rowsOf(const QList<Piece> &pieces, const Grid &grid)
{
    QList<Row> rows;
    double used = 0;
    for (const Piece &piece : pieces) {
        const double width = grid.pieceWidth(piece.boxes());
        if (rows.isEmpty() || used + MinGapMm + width > grid.width + Tolerance) {
            rows.append(Row{});
            used = width;
        } else {
            used += MinGapMm + width;
        }
        rows.last().append(piece);
    }
    return rows;
}

Question question(const Piece &piece, double box, QPointF topLeft)
{
    Question q;
    q.number = piece.number;
    const double boxTop = topLeft.y() + PinyinBandMm;
    const double boxLeft = topLeft.x() + NumberWidthMm;
    if (piece.number > 0)
        q.numberText = {QString::number(piece.number),
                        QRectF(topLeft.x(), boxTop, NumberWidthMm - 0.8, NumberEmMm * 1.6), NumberEmMm,
                        Qt::AlignRight | Qt::AlignTop};
    for (qsizetype i = 0; i < piece.boxes(); ++i) {
        const QRectF rect(boxLeft + i * box, boxTop, box, box);
        q.boxes.append(rect);
        q.pinyin.append({piece.syllables[i], QRectF(rect.left(), topLeft.y(), box, PinyinBandMm - PinyinGapMm),
                         PinyinEmMm, Qt::AlignHCenter | Qt::AlignBottom, 1, SheetText::Face::Pinyin});
    }
    q.hint = {piece.hint, QRectF(boxLeft, boxTop + box, piece.boxes() * box, HintBandMm), HintEmMm, Qt::AlignCenter};
    return q;
}

void placeRow(SheetPage &page, const Row &row, const Grid &grid, double left, double top)
{
    double used = 0;
    for (const Piece &piece : row)
        used += grid.pieceWidth(piece.boxes());
    const double gap = row.size() > 1 ? std::min(grid.columnGap(), (grid.width - used) / (row.size() - 1)) : 0;
    double x = left;
    for (const Piece &piece : row) {
        page.questions.append(question(piece, grid.box, QPointF(x, top)));
        x += grid.pieceWidth(piece.boxes()) + gap;
    }
}

// The largest box with which every question fits on the first page; the smallest
// box when none does.
Grid gridFor(const WorksheetSource &source, const QRectF &firstBody)
{
    for (double box = LargestBoxMm; box > BoxMm + Tolerance; box -= BoxStepMm) {
        const Grid grid{box, firstBody.width()};
        if (rowsOf(piecesOf(source, grid), grid).size() <= grid.rowsIn(firstBody.height()))
            return grid;
    }
    return Grid{BoxMm, firstBody.width()};
}

// The rows share a page's height, so a full page leaves no band empty at its
// foot; a last page keeps the spacing of the full ones, and a sheet of one page
// spreads its rows no further apart than a box.
void layOutQuestions(SheetLayout &layout, const WorksheetSource &source)
{
    SheetFrame::NewPage current =
        SheetFrame::startPage(layout.paperMm, SheetFrame::Heading::First, Title, source.title, FieldLabels);
    const Grid grid = gridFor(source, current.body);
    const QList<Row> rows = rowsOf(piecesOf(source, grid), grid);
    double rowGap = grid.box;
    qsizetype next = 0;
    while (true) {
        const qsizetype onPage = std::min<qsizetype>(grid.rowsIn(current.body.height()), rows.size() - next);
        const bool full = next + onPage < rows.size();
        const double spread = (current.body.height() - onPage * grid.rowHeight()) / std::max<qsizetype>(onPage, 1);
        rowGap = full ? spread : std::min(rowGap, spread);
        for (qsizetype i = 0; i < onPage; ++i)
            placeRow(current.page, rows[next + i], grid, current.body.left(),
                     current.body.top() + i * (grid.rowHeight() + rowGap));
        next += onPage;
        layout.pages.append(current.page);
        if (!full)
            break;
        current =
            SheetFrame::startPage(layout.paperMm, SheetFrame::Heading::Continued, Title, source.title, FieldLabels);
    }
}

// The answers stand in columns wide enough for a word of four characters; a longer
// one takes as many columns as it needs, one longer than a row goes on in the
// lines under it. A row holds what fits.
void layOutAnswers(SheetLayout &layout, const WorksheetSource &source)
{
    auto keyPage = [&] {
        return SheetFrame::startPage(layout.paperMm, SheetFrame::Heading::AnswerKey, Title, source.title, {});
    };
    SheetFrame::NewPage current = keyPage();
    const double columnWidth = AnswerNumberWidthMm + AnswerColumnCharacters * AnswerEmMm + AnswerSlackMm;
    const int perRow = std::max(1, int((current.body.width() + AnswerGapMm) / (columnWidth + AnswerGapMm)));
    const double rowWidth = perRow * columnWidth + (perRow - 1) * AnswerGapMm;
    const int charactersPerLine = std::max(1, int((rowWidth - AnswerNumberWidthMm - AnswerSlackMm) / AnswerEmMm));
    const int rowsPerPage = std::max(1, int(current.body.height() / AnswerRowMm));
    int row = 0;
    int column = 0;
    for (qsizetype n = 0; n < source.entries.size(); ++n) {
        const SheetEntry &entry = source.entries[n];
        const double needed = AnswerNumberWidthMm + entry.characters.size() * AnswerEmMm + AnswerSlackMm;
        const int span =
            std::clamp(int(std::ceil((needed + AnswerGapMm) / (columnWidth + AnswerGapMm) - Tolerance)), 1, perRow);
        const int lines =
            std::clamp(int((entry.characters.size() + charactersPerLine - 1) / charactersPerLine), 1, rowsPerPage);
        if (column > 0 && column + span > perRow) {
            column = 0;
            ++row;
        }
        if (row + lines > rowsPerPage) {
            layout.pages.append(current.page);
            current = keyPage();
            row = 0;
        }
        const double left = current.body.left() + column * (columnWidth + AnswerGapMm);
        const double top = current.body.top() + row * AnswerRowMm;
        const double width = span * columnWidth + (span - 1) * AnswerGapMm;
        Answer answer;
        answer.number = int(n + 1);
        answer.numberText = {QString::number(n + 1) + u'.', QRectF(left, top, AnswerNumberWidthMm - 1, AnswerRowMm),
                             HintEmMm, Qt::AlignRight | Qt::AlignVCenter};
        answer.text = {entry.text(),
                       QRectF(left + AnswerNumberWidthMm, top, width - AnswerNumberWidthMm, lines * AnswerRowMm),
                       AnswerEmMm, Qt::AlignLeft | Qt::AlignVCenter, lines};
        current.page.answers.append(answer);
        column += span;
        if (column >= perRow || lines > 1) {
            column = 0;
            row += lines;
        }
    }
    layout.pages.append(current.page);
}
} // namespace

SheetLayout layOut(const WorksheetSource &source, PaperSize paper, AnswerKey key)
{
    SheetLayout layout;
    layout.paper = paper;
    layout.paperMm = Paper::sizeMm(paper);
    layout.title = Title;
    layOutQuestions(layout, source);
    const qsizetype questionPages = layout.pages.size();
    if (key == AnswerKey::Included)
        layOutAnswers(layout, source);
    SheetFrame::numberPages(layout, source.title, layout.pages.size() - questionPages);
    return layout;
}

} // namespace DictationSheet
