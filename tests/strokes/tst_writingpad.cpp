// The writing pad offscreen: it collects strokes from the mouse, a finger and a
// pen, undoes and clears them, and after "检查" colours each stroke and reports
// the result.
#include "childnamed.h"
#include "strokedatafile.h"
#include "strokepaths.h"
#include "writingcanvas.h"
#include "writingpad.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

QTransform boxToCanvas(WritingCanvas *canvas)
{
    return canvas->boxToWidget();
}

// Sends a stroke given in stroke-box coordinates as one press, a move for each point and one
// release. The stroke must not be empty, since front and back are read. Positions are rounded to
// whole pixels, so what the canvas stores can differ slightly from the stroke passed in.
void drawWithMouse(WritingCanvas *canvas, const Polyline &stroke)
{
    const QTransform map = boxToCanvas(canvas);
    QTest::mousePress(canvas, Qt::LeftButton, {}, map.map(stroke.front()).toPoint());
    for (const QPointF &p : stroke)
        QTest::mouseMove(canvas, map.map(p).toPoint());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, map.map(stroke.back()).toPoint());
}

// Works on its own copy, so the medians kept in m_shi stay in writing order for later steps.
Polyline reversed(Polyline stroke)
{
    std::reverse(stroke.begin(), stroke.end());
    return stroke;
}

struct Colours
{
    int green = 0;
    int red = 0;
};

// Renders the widget into an image and counts its pixels by colour, so a test sees what was
// painted and not what the canvas believes it painted.
Colours strokeColours(QWidget *canvas)
{
    const QImage image = canvas->grab().toImage();
    Colours colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each comparison adds 0 or 1. A pixel of (30, 150, 60) counts as green and (200, 20,
            // 20) as red, while black, white and grey count as neither. No pixel counts as both,
            // because green needs red below 60 and red needs it above 180. Edge pixels blended
            // with a light background drop out, so tests compare with a floor and not an exact
            // area.
            colours.green += c.green() > 120 && c.red() < 60 && c.blue() < 90;
            colours.red += c.red() > 180 && c.green() < 40 && c.blue() < 40;
        }
    return colours;
}

} // namespace

class TestWritingPad : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so every test starts with a new, empty pad and
    // the two medians of 十 at hand.
    void init()
    {
        m_pad = std::make_unique<WritingPad>(m_data);
        m_pad->resize(360, 440);
        m_pad->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pad.get()));
        QVERIFY(m_pad->setCharacter(QStringLiteral("十")));
        // Index 0 is the horizontal and index 1 the vertical, in stroke-box coordinates. Tests map
        // them to the widget before drawing.
        m_shi = m_data.load(QStringLiteral("十"))->medians();
    }

    void collectsMouseStrokesWithUndoAndClear()
    {
        WritingCanvas *canvas = this->canvas();
        QVERIFY(!checkButton()->isEnabled());
        QVERIFY(!undoButton()->isEnabled());

        drawWithMouse(canvas, m_shi[0]);
        drawWithMouse(canvas, m_shi[1]);
        const QList<Polyline> &strokes = canvas->writing().strokes();
        QCOMPARE(strokes.size(), 2);
        // The first move repeats the press position and the release repeats the last move, so
        // points may merge; one point fewer than the median is accepted.
        QVERIFY(strokes[0].size() >= m_shi[0].size() - 1);
        // Written in the stroke box, whatever the size of the pad.
        QVERIFY(QLineF(strokes[1].back(), m_shi[1].back()).length() < 8);
        QVERIFY(checkButton()->isEnabled());

        undoButton()->click();
        QCOMPARE(canvas->writing().strokes().size(), 1);
        QCOMPARE(canvas->writing().strokes().front().front(), strokes.front().front());
        clearButton()->click();
        QVERIFY(canvas->writing().strokes().isEmpty());
        QVERIFY(!checkButton()->isEnabled() && !undoButton()->isEnabled());
    }

    void checkColoursStrokesAndReports()
    {
        // The spy has to be connected before the first click, or that signal would be missed.
        QSignalSpy graded(m_pad.get(), &WritingPad::graded);
        WritingCanvas *canvas = this->canvas();
        drawWithMouse(canvas, m_shi[0]);
        drawWithMouse(canvas, m_shi[1]);
        // No green before checking proves that the green counted below comes from the grading.
        QCOMPARE(strokeColours(canvas).green, 0);
        checkButton()->click();
        QCOMPARE(graded.size(), 1);
        QCOMPARE(graded[0], (QVariantList{QStringLiteral("十"), true}));
        QCOMPARE(resultLabel()->text(), QStringLiteral("写对了！"));
        Colours colours = strokeColours(canvas);
        QVERIFY(colours.green > 500);
        QCOMPARE(colours.red, 0);

        // The vertical written bottom up: red, with the due stroke shown under it.
        undoButton()->click();
        QVERIFY(resultLabel()->text().isEmpty());
        // Undo removed only the vertical, so this one is again stroke 2, the number the message
        // names.
        drawWithMouse(canvas, reversed(m_shi[1]));
        checkButton()->click();
        QCOMPARE(graded.size(), 2);
        QCOMPARE(graded[1], (QVariantList{QStringLiteral("十"), false}));
        QCOMPARE(resultLabel()->text(), QStringLiteral("第 2 笔写反了方向。"));
        // A screen reader reads the result as it changes and knows what it is.
        QAccessibleInterface *result = QAccessible::queryAccessibleInterface(resultLabel());
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("第 2 笔写反了方向。"));
        QCOMPARE(result->text(QAccessible::Description), QStringLiteral("检查结果"));
        colours = strokeColours(canvas);
        // Just one stroke is right this time, so the floor is lower than the 500 asked of two.
        QVERIFY(colours.green > 300);
        QVERIFY(colours.red > 300);
    }

    void collectsFingerAndPenStrokes()
    {
        WritingCanvas *canvas = this->canvas();
        const QTransform map = boxToCanvas(canvas);
        QPointingDevice *touchScreen = QTest::createTouchDevice();
        const Polyline &first = m_shi[0];
        // The temporary sequence sends its event when it is destroyed at the end of the statement,
        // so each statement is one event. Touch id 0 is kept from press to release, which makes
        // them one finger's stroke.
        QTest::touchEvent(canvas, touchScreen).press(0, map.map(first.front()).toPoint());
        for (const QPointF &p : first)
            QTest::touchEvent(canvas, touchScreen).move(0, map.map(p).toPoint());
        QTest::touchEvent(canvas, touchScreen).release(0, map.map(first.back()).toPoint());
        QCOMPARE(canvas->writing().strokes().size(), 1);

        const QPointingDevice pen(QStringLiteral("pen"), 2, QInputDevice::DeviceType::Stylus,
                                  QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position, 1, 3);
        const Polyline &second = m_shi[1];
        // Builds a tablet event by hand from a point in the stroke box. It needs both local and
        // global positions, and sendEvent delivers it before returning, so the event can live on
        // the stack.
        const auto send = [&](QEvent::Type type, QPointF boxPoint, Qt::MouseButtons buttons) {
            const QPointF at = map.map(boxPoint);
            QTabletEvent event(type, &pen, at, canvas->mapToGlobal(at), 0.5, 0, 0, 0, 0, 0, {}, Qt::LeftButton,
                               buttons);
            QApplication::sendEvent(canvas, &event);
        };
        send(QEvent::TabletPress, second.front(), Qt::LeftButton);
        for (const QPointF &p : second)
            send(QEvent::TabletMove, p, Qt::LeftButton);
        // On release the left button is still the one that changed, but no button remains held.
        send(QEvent::TabletRelease, second.back(), Qt::NoButton);
        QCOMPARE(canvas->writing().strokes().size(), 2);

        checkButton()->click();
        // The finger's stroke and the pen's are graded together as one character.
        QCOMPARE(resultLabel()->text(), QStringLiteral("写对了！"));
    }

    void squareKeepsItsSizeWhateverTheResultSays()
    {
        WritingCanvas *canvas = this->canvas();
        const QRect before = canvas->geometry();
        QCOMPARE(before.width(), before.height());
        // One stroke out of two, and the vertical at that, is enough to make the label say
        // something, which is when a layout could squeeze the square.
        drawWithMouse(canvas, m_shi[1]);
        checkButton()->click();
        QVERIFY(!resultLabel()->text().isEmpty());
        QCOMPARE(canvas->geometry(), before);
        clearButton()->click();
        QCOMPARE(canvas->geometry(), before);
        // A larger pad, a larger square.
        m_pad->resize(480, 560);
        QVERIFY(canvas->width() > before.width());
        QCOMPARE(canvas->width(), canvas->height());
    }

    void strokesStartingOrRunningJustOutsideTheSquareAreKeptAtItsEdge()
    {
        WritingCanvas *canvas = this->canvas();
        const QRectF square = canvas->writingSquare();
        // The margin must be at least 4 pixels for the press below, 3 pixels left of the square,
        // to land still inside the widget.
        QVERIFY(square.left() >= 4 && square.top() >= 4);
        // The horizontal of 十 drawn from left of the square to right of it.
        const int y = int(square.center().y());
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(int(square.left()) - 3, y));
        for (int x = int(square.left()); x <= int(square.right()); x += 10)
            QTest::mouseMove(canvas, QPoint(x, y));
        // Goes 20 pixels past the widget itself, as a drag does while the button is held.
        QTest::mouseMove(canvas, QPoint(canvas->width() + 20, y));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(canvas->width() + 20, y));
        const QList<Polyline> &strokes = canvas->writing().strokes();
        QCOMPARE(strokes.size(), 1);
        // The ends lie outside the square, yet are stored as exactly 0 and StrokeBoxSize: they are
        // held at the edge, neither dropped nor left out of range.
        QCOMPARE(strokes[0].front().x(), 0.0);
        QCOMPARE(strokes[0].back().x(), StrokeBoxSize);
    }

    void reportsNoData()
    {
        QVERIFY(!m_pad->setCharacter(QStringLiteral("弢")));
        QVERIFY(!m_pad->hasData());
        // An empty pad keeps the button disabled anyway, so a stroke is drawn before looking at
        // it.
        drawWithMouse(canvas(), m_shi[0]);
        QVERIFY(!checkButton()->isEnabled());
    }

private:
    // The accessors search at each call because init replaces the pad; a pointer kept from an
    // earlier test would dangle.
    WritingCanvas *canvas() const { return childNamed<WritingCanvas>(*m_pad, QStringLiteral("canvas")); }
    QPushButton *checkButton() const { return childNamed<QPushButton>(*m_pad, QStringLiteral("checkButton")); }
    QPushButton *undoButton() const { return childNamed<QPushButton>(*m_pad, QStringLiteral("undoButton")); }
    QPushButton *clearButton() const { return childNamed<QPushButton>(*m_pad, QStringLiteral("clearButton")); }
    QLabel *resultLabel() const { return childNamed<QLabel>(*m_pad, QStringLiteral("resultLabel")); }

    // Declared before m_pad, so it outlives the pad that is built from it.
    StrokeDataFile m_data{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
    std::unique_ptr<WritingPad> m_pad;
    QList<Polyline> m_shi;
};

// Supplies a main with an application object, which widgets need; the moc output is included
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWritingPad)
#include "tst_writingpad.moc"
