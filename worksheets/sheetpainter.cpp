/*
 * Turns a laid-out sheet, measured in millimetres, into painter calls on a paged device. paint()
 * makes one PaperMap from the device's resolution and walks the pages; drawPage passes headings,
 * questions and practice rows to helpers, which convert to device units as they draw. The helpers
 * share one painter and set the pen and font they need themselves, so their order is free of
 * leftover state. pdf() runs the same paint() on a writer into memory, so printed and saved sheets
 * come from the same drawing code.
 */
#include "sheetpainter.h"

#include "fontmap.h"
#include "strokepaths.h"
#include "writinggrid.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace SheetPainter {

namespace {
// The red of the dictation window's tiles.
const WritingGridColours Grid = WritingGridColours::red();
const QColor Ink(Qt::black);
const QColor NewStroke(0xd0, 0x10, 0x10);
const QColor Trace(0xbb, 0xbb, 0xbb);
const QColor NoteInk(0x60, 0x60, 0x60);
constexpr double BlankLineMm = 0.25;
constexpr double GlyphInset = 0.1;

// Millimetres on the paper to device units.
class PaperMap
{
public:
    // One factor, from the horizontal resolution, serves both axes, so the device needs the same
    // resolution vertically. At 1200 dpi a millimetre is 1200 / 25.4, about 47.2 units.
    explicit PaperMap(const QPagedPaintDevice &device)
        : m_unitsPerMm(device.logicalDpiX() / 25.4)
    { }
    double length(double mm) const { return mm * m_unitsPerMm; }
    QPointF point(QPointF mm) const { return mm * m_unitsPerMm; }
    QRectF rect(const QRectF &mm) const { return QRectF(point(mm.topLeft()), point(mm.bottomRight())); }
    QLineF line(const QLineF &mm) const { return QLineF(point(mm.p1()), point(mm.p2())); }

private:
    double m_unitsPerMm;
};

// Andika (fonts-sil-andika) is drawn for children learning to read: its a and g
// are the single-storey forms taught in school, and it has every tone mark.
const QStringList PinyinFaces = {QStringLiteral("Andika")};

// emUnits is already in device units, hence a pixel size: a point size would be scaled by the
// resolution again. It stays at 1 or more because Qt refuses a pixel size of 0. For pinyin the 楷
// families follow as fallbacks.
QFont fontFor(SheetText::Face face, double emUnits)
{
    QFont font;
    const QStringList kai = FontMap::familiesFor(QStringLiteral("楷体"));
    font.setFamilies(face == SheetText::Face::Pinyin ? PinyinFaces + kai : kai);
    font.setPixelSize(std::max(1, qRound(emUnits)));
    return font;
}

// A text is never cut: it wraps in a rect of several lines, and a line wider than
// its rect is set smaller.
void drawText(QPainter &painter, const PaperMap &map, const SheetText &text, const QColor &colour = Ink)
{
    if (text.isEmpty())
        return;
    QFont font = fontFor(text.face, map.length(text.emMm));
    painter.setFont(font);
    painter.setPen(colour);
    const QRectF rect = map.rect(text.rect);
    if (text.lines > 1) {
        painter.drawText(rect, int(text.alignment) | Qt::TextWrapAnywhere, text.text);
        return;
    }
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text.text);
    if (width > rect.width()) {
        // Width grows about in step with size, so the size is scaled by the ratio and rounded
        // down: 40 pixels, a text 400 wide and a rect of 300 give 30.
        font.setPixelSize(std::max(1, int(font.pixelSize() * rect.width() / width)));
        painter.setFont(font);
    }
    painter.drawText(rect, int(text.alignment), text.text);
}

struct GridPens
{
    double frameMm;
    double guidesMm;
};
constexpr GridPens BoxPens{0.35, 0.15};
constexpr GridPens FramePens{0.15, 0.08};

// A 田字格: the frame and, dashed, its two middle lines.
void drawGrid(QPainter &painter, const PaperMap &map, const QRectF &box, GridPens pens = BoxPens)
{
    const QRectF r = map.rect(box);
    QPen guides(Grid.guides, map.length(pens.guidesMm));
    // The dashes are in pen widths: the same pattern in millimetres on every box.
    const double dash = 0.9 / pens.guidesMm;
    // With the 0.15 mm pen this is a dash of 6 pen widths and a gap of 4, so 0.9 mm and 0.6 mm;
    // the 0.08 mm pen gets 11.25 and 7.5, the same lengths.
    guides.setDashPattern({dash, dash * 2 / 3});
    painter.setPen(guides);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    painter.setPen(QPen(Grid.frame, map.length(pens.frameMm), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(r);
}

// The first count strokes of a character in box; the last of them in newest's colour.
void drawStrokes(QPainter &painter, const PaperMap &map, const QRectF &box, const QList<QPainterPath> &strokes,
                 qsizetype count, const QColor &ink, const QColor &newest)
{
    painter.save();
    // Combined with the painter's own transform. The save and restore around it keep the stroke
    // data's coordinates from reaching later drawing, which counts in device units.
    painter.setTransform(StrokePaths::boxToSquare(StrokePaths::tileSquare(map.rect(glyphSquare(box)))), true);
    painter.setPen(Qt::NoPen);
    // With count 3 of 5 strokes, the first two are in ink and the third in newest. A count beyond
    // the list draws all strokes in ink, as no index then reaches count - 1.
    for (qsizetype i = 0; i < count && i < strokes.size(); ++i)
        painter.fillPath(strokes[i], i + 1 == count ? newest : ink);
    painter.restore();
}

void drawHeading(QPainter &painter, const PaperMap &map, const PageHeading &heading)
{
    drawText(painter, map, heading.title);
    drawText(painter, map, heading.source);
    for (const HeaderField &field : heading.fields) {
        drawText(painter, map, field.label);
        // Set again for each field, since drawing a label replaces the pen.
        painter.setPen(QPen(Ink, map.length(BlankLineMm)));
        painter.drawLine(map.line(field.blank));
    }
}

void drawQuestion(QPainter &painter, const PaperMap &map, const Question &question)
{
    drawText(painter, map, question.numberText);
    for (const SheetText &syllable : question.pinyin)
        drawText(painter, map, syllable);
    for (const QRectF &box : question.boxes)
        drawGrid(painter, map, box);
    drawText(painter, map, question.hint);
}

void drawPracticeRow(QPainter &painter, const PaperMap &map, const PracticeRow &row)
{
    drawText(painter, map, row.pinyin);
    drawGrid(painter, map, row.modelBox);
    drawText(painter, map, row.model);
    // Every frame draws the same outlines again: they are made once a row.
    QList<QPainterPath> strokes;
    for (const Stroke &stroke : row.strokes.strokes)
        strokes.append(StrokePaths::outline(stroke.outline));
    for (const StripFrame &frame : row.strip) {
        drawGrid(painter, map, frame.box, FramePens);
        drawStrokes(painter, map, frame.box, strokes, frame.strokesShown, Ink, NewStroke);
    }
    drawText(painter, map, row.note, NoteInk);
    for (const QRectF &box : row.traceBoxes) {
        drawGrid(painter, map, box);
        // Without stroke data the character is traced from the model's text at the model's size,
        // laid in the trace box; drawStrokes would leave the box blank.
        if (strokes.isEmpty())
            drawText(painter, map, SheetText{row.model.text, box, row.model.emMm}, Trace);
        else
            drawStrokes(painter, map, box, strokes, strokes.size(), Trace, Trace);
    }
    for (const QRectF &box : row.emptyBoxes)
        drawGrid(painter, map, box);
}

void drawPage(QPainter &painter, const PaperMap &map, const SheetPage &page)
{
    drawHeading(painter, map, page.heading);
    for (const Question &question : page.questions)
        drawQuestion(painter, map, question);
    for (const Answer &answer : page.answers) {
        drawText(painter, map, answer.numberText);
        drawText(painter, map, answer.text);
    }
    for (const PracticeRow &row : page.rows)
        drawPracticeRow(painter, map, row);
    drawText(painter, map, page.footer);
}
} // namespace

QRectF glyphSquare(const QRectF &box)
{
    // Taken from the width for all four sides, so a square box gives a square: 10 mm leaves 1 mm
    // around and 8 mm for the character.
    const double margin = box.width() * GlyphInset;
    return box.adjusted(margin, margin, -margin, -margin);
}

QPageSize pageSize(PaperSize paper)
{
    return QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

void paint(const SheetLayout &layout, QPagedPaintDevice &device)
{
    const PaperMap map(device);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < layout.pages.size(); ++i) {
        // Starting the painter already opened the first page, so a new one is asked for only
        // between pages; otherwise the document would begin with a blank sheet.
        if (i > 0)
            device.newPage();
        drawPage(painter, map, layout.pages[i]);
    }
}

QByteArray pdf(const SheetLayout &layout)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer has a scope of its own, so that it is gone before the buffer's bytes are
        // handed out.
        QPdfWriter writer(&buffer);
        writer.setTitle(layout.title);
        writer.setCreator(QStringLiteral("青简"));
        // Set before paint(), which expects the device to have its paper already. Without margins
        // the origin is the paper's corner, as the layout's millimetres assume.
        writer.setPageLayout(QPageLayout(pageSize(layout.paper), QPageLayout::Portrait, QMarginsF()));
        paint(layout, writer);
    }
    return buffer.data();
}

} // namespace SheetPainter
