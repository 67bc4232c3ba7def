#pragma once

#include "characterstrokes.h"
#include "strokeanimationtimeline.h"
#include "writinggrid.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class StrokeDataFile;

// A 田字格 tile that writes a character stroke by stroke: each stroke fills in
// along its centre line, inside its outline, over the faint shape of the whole
// character. A click replays the animation; a click while it plays stops it
// where it is. Its accessible name is the character.
class StrokeOrderAnimation : public QWidget
{
    Q_OBJECT
public:
    explicit StrokeOrderAnimation(const StrokeDataFile &data, QWidget *parent = nullptr);

    // Shows character and starts the animation. False when there is no stroke
    // data for it (the caller hides the tile); the tile is then empty.
    bool showCharacter(const QString &character);
    bool hasData() const { return !m_strokes.strokes.isEmpty(); }
    QString character() const { return m_strokes.character; }

    void play();
    void stop();
    bool isPlaying() const { return m_ticker.isActive(); }
    // The moment shown: strokes before frame().stroke are complete.
    StrokeAnimationTimeline::Frame frame() const { return m_frame; }

    void setPace(StrokeAnimationTimeline::Pace pace);

    QSize sizeHint() const override;

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void advance();

    const StrokeDataFile &m_data;
    CharacterStrokes m_strokes;
    StrokeAnimationTimeline::Pace m_pace;
    StrokeAnimationTimeline m_timeline;
    StrokeAnimationTimeline::Frame m_frame;
    QTimer m_ticker;
    QElapsedTimer m_clock;
    WritingGridColours m_gridColours = WritingGridColours::red();
    bool m_pressed = false;
};
