/*
 * Turns mouse, pen and touch input into strokes of the 1024 stroke box and paints them back. The
 * event handlers all go through penDown, penMove and penUp, which map widget points through the
 * inverse of boxToWidget and pass them to Writing. Painting uses the same mapping forwards, so ink
 * appears under the pointer at any canvas size. The grade lives in Writing and changes without
 * notice to the canvas, so whoever runs a check must also call update.
 */
#include "writingcanvas.h"

#include "strokepaths.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

namespace {
const QColor InkColour(0x20, 0x20, 0x20);
const QColor RightColour(0x10, 0x90, 0x30);
const QColor WrongColour(0xd0, 0x10, 0x10);
const QColor DueColour(0xf0, 0xa0, 0x30, 0x90);
const QColor DueStartColour(0xe0, 0x70, 0x00);
constexpr double DueStartRadius = 28; // stroke box units
constexpr double InkWidth = 36; // stroke box units
// The margin around the square, as a share of the canvas's shorter side.
constexpr double MarginShare = 0.04;
} // namespace

WritingCanvas::WritingCanvas(QWidget *parent)
    : QWidget(parent)
{
    // Without this Qt delivers no touch events here and event() would see none of the finger's
    // points.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_StaticContents);
    setCursor(Qt::CrossCursor);
    setAccessibleName(QStringLiteral("写字格"));
    setAccessibleDescription(QStringLiteral("田字格写字板：用鼠标、手写笔或手指在格中写字"));
}

void WritingCanvas::setTarget(const CharacterStrokes &target)
{
    // A new Writing drops the old strokes and their grade together.
    m_writing = Writing(target);
    update();
    emit strokesChanged();
}

void WritingCanvas::undoStroke()
{
    if (!m_writing.undoStroke())
        return;
    update();
    emit strokesChanged();
}

void WritingCanvas::clearStrokes()
{
    m_writing.clear();
    update();
    emit strokesChanged();
}

QSize WritingCanvas::sizeHint() const
{
    return QSize(320, 320);
}

QRectF WritingCanvas::writingSquare() const
{
    // On a 320 by 320 canvas the margin is 12.8, which leaves a square of 294.4 pixels.
    const double margin = MarginShare * std::min(width(), height());
    return StrokePaths::tileSquare(QRectF(rect()).adjusted(margin, margin, -margin, -margin));
}

QTransform WritingCanvas::boxToWidget() const
{
    return StrokePaths::boxToSquare(writingSquare());
}

void WritingCanvas::penDown(QPointF widgetPoint)
{
    // beginStroke also drops the last grade, so the repaint takes the check's colours away at
    // once. Listeners hear of the stroke when it ends.
    m_writing.beginStroke(boxToWidget().inverted().map(widgetPoint));
    update();
}

void WritingCanvas::penMove(QPointF widgetPoint)
{
    // Moves also arrive with no stroke begun, as when another mouse button is dragged or undo
    // ended the stroke under the pen.
    if (!m_writing.isWriting())
        return;
    m_writing.extendStroke(boxToWidget().inverted().map(widgetPoint));
    update();
}

void WritingCanvas::penUp()
{
    // A release that ends no stroke must not emit strokesChanged, since listeners would take the
    // writing as changed.
    if (!m_writing.isWriting())
        return;
    m_writing.endStroke();
    update();
    emit strokesChanged();
}

void WritingCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        penDown(event->position());
    event->accept();
}

void WritingCanvas::mouseMoveEvent(QMouseEvent *event)
{
    penMove(event->position());
    event->accept();
}

void WritingCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        penUp();
    event->accept();
}

// A pen's own events carry its full resolution; accepting them keeps Qt from
// also sending the mouse events it would make of them.
void WritingCanvas::tabletEvent(QTabletEvent *event)
{
    switch (event->type()) {
    case QEvent::TabletPress:
        penDown(event->position());
        break;
    case QEvent::TabletMove:
        penMove(event->position());
        break;
    case QEvent::TabletRelease:
        penUp();
        break;
    default:
        break;
    }
    event->accept();
}

// A finger writes with the first touch point; a second finger is ignored.
bool WritingCanvas::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        if (!touch->points().isEmpty()) {
            // When another finger moves, this point can come as stationary. It then goes to
            // penMove, where extendStroke drops a step shorter than 3 units.
            const QEventPoint &point = touch->points().front();
            if (point.state() == QEventPoint::Pressed)
                penDown(point.position());
            else if (point.state() == QEventPoint::Released)
                penUp();
            else
                penMove(point.position());
        }
        event->accept();
        // Qt sends the rest of a touch sequence only to a widget that accepted its TouchBegin.
        return true;
    }
    // A cancelled touch keeps what was drawn so far as a finished stroke.
    case QEvent::TouchCancel:
        penUp();
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void WritingCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Background and grid are laid in widget pixels, so they must come before the transform is
    // set.
    painter.fillRect(writingSquare(), palette().base());
    WritingGrid::paint(painter, writingSquare().toRect(), m_gridColours);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on units are those of the stroke box: on a 320 pixel canvas the scale is 0.2875,
    // and ink 36 wide shows about 10 pixels wide.
    painter.setTransform(boxToWidget());
    paintDueStrokes(painter);
    paintWrittenStrokes(painter);
}

// After a check, the strokes that were due where the learner went wrong, and
// those never reached, in their places under the writing.
void WritingCanvas::paintDueStrokes(QPainter &painter)
{
    const auto &grade = m_writing.grade();
    if (!grade)
        return;
    const QList<Stroke> &due = m_writing.target().strokes;
    for (int i = 0; i < due.size(); ++i) {
        // With three strokes due and two written, the second wrong, indexes 1 and 2 are painted:
        // one for the fault, one never reached.
        const bool reached = i < grade->strokes.size();
        if (reached && grade->strokes[i].kind == StrokeVerdict::Correct)
            continue;
        painter.fillPath(StrokePaths::outline(due[i].outline), DueColour);
        // Where the brush should start, since a stroke written backwards
        // covers the same place.
        QPainterPath start;
        start.addEllipse(due[i].median.front(), DueStartRadius, DueStartRadius);
        painter.fillPath(start, DueStartColour);
    }
}

void WritingCanvas::paintWrittenStrokes(QPainter &painter)
{
    const auto &grade = m_writing.grade();
    const QList<Polyline> &strokes = m_writing.strokes();
    for (int i = 0; i < strokes.size(); ++i) {
        QColor colour = InkColour;
        // A grade holds one verdict per written stroke and is dropped when the strokes change, so
        // i is a valid index in both lists.
        if (grade)
            colour = grade->strokes[i].kind == StrokeVerdict::Correct ? RightColour : WrongColour;
        painter.setPen(QPen(colour, InkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A tap has no line to draw; the round cap turns its point into a dot as wide as the ink.
        if (strokes[i].size() == 1)
            painter.drawPoint(strokes[i].front());
        else
            painter.drawPath(StrokePaths::polyline(strokes[i]));
    }
}
