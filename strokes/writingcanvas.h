#pragma once

#include "writing.h"
#include "writinggrid.h"

#include <QWidget>

// The 田字格 square the learner writes in, with a mouse, a pen or a finger. It
// keeps the writing in the stroke box, so its size does not matter to the grade.
// Nothing else is drawn over it.
// Once checked, each stroke shows green or red, and where a stroke went wrong the
// stroke that was due there is shown in its place.
class WritingCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit WritingCanvas(QWidget *parent = nullptr);

    Writing &writing() { return m_writing; }
    void setTarget(const CharacterStrokes &target);
    // "撤销" or "退一笔", and "清除" or "重写": the strokes taken away, the canvas
    // repainted and strokesChanged emitted.
    void undoStroke();
    void clearStrokes();

    QSize sizeHint() const override;
    // Where the 田字格 stands: centred, with a margin around it where a stroke may
    // start or run and is kept at the square's edge.
    QRectF writingSquare() const;
    // Maps the stroke box onto writingSquare().
    QTransform boxToWidget() const;

signals:
    // A stroke was finished or taken away.
    void strokesChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void tabletEvent(QTabletEvent *event) override;
    bool event(QEvent *event) override;

private:
    void penDown(QPointF widgetPoint);
    void penMove(QPointF widgetPoint);
    void penUp();
    void paintWrittenStrokes(QPainter &painter);
    void paintDueStrokes(QPainter &painter);

    Writing m_writing;
    WritingGridColours m_gridColours = WritingGridColours::grey(); // green and red are the grade's
};
