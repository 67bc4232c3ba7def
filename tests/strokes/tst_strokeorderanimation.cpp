// The stroke-order tile offscreen: it plays on showing a character, advances,
// stops on a click and replays on the next, and paints the strokes it has reached.
#include "strokedatafile.h"
#include "strokeorderanimation.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Pixels clearly darker than the grid lines and the faint shadow of the character.
int inkPixels(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 80;
    return count;
}

void click(QWidget &widget)
{
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}
} // namespace

class TestStrokeOrderAnimation : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function, so every test starts with a new tile and nothing carries
    // over from the one before.
    void init()
    {
        m_tile = std::make_unique<StrokeOrderAnimation>(m_data);
        m_tile->resize(200, 200);
        m_tile->show();
    }

    void playsAndAdvances()
    {
        QVERIFY(m_tile->showCharacter(QStringLiteral("十")));
        QVERIFY(m_tile->isPlaying());
        QCOMPARE(m_tile->accessibleName(), QStringLiteral("十"));
        QVERIFY(m_tile->accessibleDescription().contains(QStringLiteral("笔顺动画")));
        // The QTRY macros keep the event loop running while they poll, which lets the animation
        // move on. Stroke indices start at 0, so 1 is the second stroke of 十.
        QTRY_VERIFY(m_tile->frame().fraction > 0.2);
        QTRY_COMPARE(m_tile->frame().stroke, 1);
    }

    void clickStopsThenReplays()
    {
        QVERIFY(m_tile->showCharacter(QStringLiteral("十")));
        // Waits until the animation is well under way, so that a replay from the start can be told
        // apart from a mere resume.
        QTRY_VERIFY(m_tile->frame().fraction > 0.3 || m_tile->frame().stroke > 0);
        click(*m_tile);
        QVERIFY(!m_tile->isPlaying());
        const StrokeAnimationTimeline::Frame stopped = m_tile->frame();
        // While a second tile plays on, the stopped one stays where it was.
        StrokeOrderAnimation other(m_data);
        QVERIFY(other.showCharacter(QStringLiteral("十")));
        QTRY_VERIFY(other.frame().stroke > 0 || other.frame().fraction > 0.2);
        QCOMPARE(m_tile->frame(), stopped);

        click(*m_tile);
        QVERIFY(m_tile->isPlaying());
        QCOMPARE(m_tile->frame().stroke, 0);
        // A stop in a later stroke may have a small fraction, so there the return to stroke 0 is
        // proof enough.
        QVERIFY(m_tile->frame().fraction < stopped.fraction || stopped.stroke > 0);
    }

    void stopsWhenHidden()
    {
        QVERIFY(m_tile->showCharacter(QStringLiteral("十")));
        m_tile->hide();
        QVERIFY(!m_tile->isPlaying());
    }

    void paintsTheStrokesItReached()
    {
        QVERIFY(m_tile->showCharacter(QStringLiteral("我")));
        m_tile->stop();
        // Stopped before the event loop has run, the tile has drawn no stroke; the shadow and grid
        // are too light to count.
        QCOMPARE(inkPixels(*m_tile), 0);

        // The spy has to be connected before play, or an early signal would be missed.
        QSignalSpy finished(m_tile.get(), &StrokeOrderAnimation::finished);
        m_tile->setPace({20000, 10, 10});
        m_tile->play();
        QVERIFY(finished.wait(2000));
        // 我 has seven strokes, indexed 0 to 6, so 7 means that all of them are done.
        QCOMPARE(m_tile->frame().stroke, 7);
        QVERIFY(!m_tile->isPlaying());
        // The threshold is 2000 pixels, a twentieth of the 200 by 200 tile.
        QVERIFY2(inkPixels(*m_tile) > 200 * 200 / 20, "the whole character in ink");
    }

    void reportsNoData()
    {
        QVERIFY(!m_tile->showCharacter(QStringLiteral("弢")));
        QVERIFY(!m_tile->hasData());
        QVERIFY(!m_tile->isPlaying());
        // With nothing to show, a click must not start playing.
        click(*m_tile);
        QVERIFY(!m_tile->isPlaying());

        StrokeDataFile missing(QStringLiteral(QJ_TEST_DATA_DIR "/no such folder/strokes.dat"));
        StrokeOrderAnimation tile(missing);
        QVERIFY(!tile.showCharacter(QStringLiteral("我")));
    }

private:
    // Declared before m_tile so that it is destroyed after the tile built on it.
    StrokeDataFile m_data{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
    std::unique_ptr<StrokeOrderAnimation> m_tile;
};

QTEST_MAIN(TestStrokeOrderAnimation)
#include "tst_strokeorderanimation.moc"
