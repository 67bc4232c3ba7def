/*
 * Plays a character's strokes one after another on a repeating timer. showCharacter loads the
 * strokes and builds a timeline from their medians; play restarts the clock and the ticker. On
 * each tick advance turns the elapsed time into m_frame and asks for a repaint, and paintEvent
 * takes its progress from m_frame, so the picture holds still once the ticker stops.
 */
#include "strokeorderanimation.h"

#include "polyline.h"
#include "strokedatafile.h"
#include "strokepaths.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor ShadowColour(0xdd, 0xdd, 0xdd);
const QColor InkColour(0x20, 0x20, 0x20);
const QColor CurrentInkColour(0xc0, 0x20, 0x20);
// Wide enough to cover the broadest stroke from its centre line; the outline
// clips it to the stroke's shape.
constexpr double SweepWidth = 200;
constexpr int FrameMs = 16;
} // namespace

StrokeOrderAnimation::StrokeOrderAnimation(const StrokeDataFile &data, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
{
    m_ticker.setInterval(FrameMs);
    connect(&m_ticker, &QTimer::timeout, this, &StrokeOrderAnimation::advance);
    setAccessibleDescription(QStringLiteral("笔顺动画：点一下重新播放，播放时点一下停止"));
    setCursor(Qt::PointingHandCursor);
}

bool StrokeOrderAnimation::showCharacter(const QString &character)
{
    // Needed when the new character has no strokes: play is then not reached, and the old ticker
    // would run on.
    stop();
    m_strokes = m_data.load(character).value_or(CharacterStrokes{character, {}});
    setAccessibleName(character);
    m_timeline = StrokeAnimationTimeline(m_strokes.medians(), m_pace);
    m_frame = {};
    update();
    if (!hasData())
        return false;
    play();
    return true;
}

void StrokeOrderAnimation::play()
{
    if (!hasData())
        return;
    m_frame = {};
    m_clock.start();
    m_ticker.start();
    update();
}

void StrokeOrderAnimation::stop()
{
    m_ticker.stop();
}

void StrokeOrderAnimation::setPace(StrokeAnimationTimeline::Pace pace)
{
    m_pace = pace;
    m_timeline = StrokeAnimationTimeline(m_strokes.medians(), m_pace);
}

void StrokeOrderAnimation::advance()
{
    // Taken from the clock, not from a count of ticks, so late ticks skip frames instead of
    // slowing the writing.
    const int elapsed = int(m_clock.elapsed());
    m_frame = m_timeline.frameAt(elapsed);
    update();
    // The frame is set first, so the last tick still shows the end. stop comes before the signal,
    // so a slot that calls play is not undone.
    if (elapsed >= m_timeline.durationMs()) {
        stop();
        emit finished();
    }
}

QSize StrokeOrderAnimation::sizeHint() const
{
    return QSize(160, 160);
}

void StrokeOrderAnimation::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    WritingGrid::paint(painter, rect(), m_gridColours);
    if (!hasData())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(StrokePaths::boxToSquare(StrokePaths::tileSquare(rect())));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < m_strokes.strokes.size(); ++i) {
        const Stroke &stroke = m_strokes.strokes[i];
        const QPainterPath outline = StrokePaths::outline(stroke.outline);
        // With m_frame.stroke at 2, strokes 0 and 1 are full ink, stroke 2 is swept over its
        // shadow and later ones stay shadow.
        if (i < m_frame.stroke) {
            painter.fillPath(outline, InkColour);
            continue;
        }
        painter.fillPath(outline, ShadowColour);
        if (i == m_frame.stroke && m_frame.fraction > 0) {
            // Without the restore this clip would cut into the strokes painted after it.
            painter.save();
            painter.setClipPath(outline);
            painter.setPen(QPen(CurrentInkColour, SweepWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(StrokePaths::polyline(PolylineGeometry::leading(stroke.median, m_frame.fraction)));
            painter.restore();
        }
    }
}

void StrokeOrderAnimation::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void StrokeOrderAnimation::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // A click needs the left button pressed on the tile and released inside it; dragging off
    // cancels it.
    if (!wasPressed || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (isPlaying())
        stop();
    else
        play();
}

// Nobody watches a hidden tile: its timer would only cost.
void StrokeOrderAnimation::hideEvent(QHideEvent *)
{
    stop();
}
