// A writing on the pad without the pad: strokes, undo and clear, the grade that
// a change drops, the sentence that tells the result, and the animation's timing.
#include "gradewording.h"
#include "strokeanimationtimeline.h"
#include "writing.h"

#include <QtTest>

namespace {
// 十 with its horizontal 1000 units long and its vertical 500.
const CharacterStrokes Shi{QStringLiteral("十"),
                           {Stroke{{}, {{0, 500}, {1000, 500}}}, Stroke{{}, {{500, 250}, {500, 750}}}}};

// Writes a stroke as the pad would: pen down, points, pen up. The first point is sent twice, but
// the repeat has no distance from the start and is dropped as a hair, so the stored stroke equals
// the one given. The stroke must not be empty, since front() is taken.
void write(Writing &writing, const Polyline &stroke)
{
    writing.beginStroke(stroke.front());
    for (const QPointF &p : stroke)
        writing.extendStroke(p);
    writing.endStroke();
}

StrokeVerdict verdict(StrokeVerdict::Kind kind, int writtenAs = -1, bool reversed = false)
{
    StrokeVerdict v;
    v.kind = kind;
    v.writtenAs = writtenAs;
    v.reversed = reversed;
    return v;
}
} // namespace

// Needed for the column of verdict lists in wording_data().
Q_DECLARE_METATYPE(StrokeVerdict)

class TestWriting : public QObject
{
    Q_OBJECT
private slots:
    void keepsStrokesAndDropsHairs()
    {
        Writing writing(Shi);
        writing.beginStroke({0, 500});
        QVERIFY(writing.isWriting());
        // About 1.4 units from the first point.
        writing.extendStroke({1, 501}); // closer than a hair: dropped
        writing.extendStroke({100, 500});
        writing.endStroke();
        writing.extendStroke({200, 500}); // pen up: ignored
        QCOMPARE(writing.strokes(), (QList<Polyline>{{{0, 500}, {100, 500}}}));
    }

    void undoAndClear()
    {
        Writing writing(Shi);
        // With no stroke to take back, undo reports false and does nothing.
        QVERIFY(!writing.undoStroke());
        write(writing, Shi.strokes[0].median);
        write(writing, Shi.strokes[1].median);
        QVERIFY(writing.undoStroke());
        QCOMPARE(writing.strokes(), (QList<Polyline>{Shi.strokes[0].median}));
        writing.clear();
        QVERIFY(writing.strokes().isEmpty());
    }

    void gradeLastsUntilTheStrokesChange()
    {
        Writing writing(Shi);
        write(writing, Shi.strokes[0].median);
        write(writing, Shi.strokes[1].median);
        QVERIFY(writing.check().correct());
        QVERIFY(writing.grade());
        writing.undoStroke();
        // The grade belonged to two strokes and one is gone, so it must not be shown any longer.
        QVERIFY(!writing.grade());
        // Grades the single stroke left, which fails for the missing one; it also sets a new grade
        // for beginStroke() to drop.
        QVERIFY(!writing.check().correct());
        writing.beginStroke({500, 250});
        // Pen down is enough to drop the grade; the stroke need not be finished.
        QVERIFY(!writing.grade());
        // Puts a grade back, since beginStroke() has just dropped it; otherwise the check after
        // clear() would hold by itself.
        writing.check();
        writing.clear();
        QVERIFY(!writing.grade());
    }

    void wording_data()
    {
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<QList<StrokeVerdict>>("verdicts");
        QTest::addColumn<QString>("wording");

        using V = StrokeVerdict;
        QTest::newRow("right") << 2 << QList<V>{verdict(V::Correct), verdict(V::Correct)} << "写对了！";
        QTest::newRow("nothing") << 2 << QList<V>{} << "还没有写字。";
        // Each stroke is correct by itself, so the wrong number is what must be told. In the next
        // row the number is told as well, not the fault of the extra stroke.
        QTest::newRow("too few") << 3 << QList<V>{verdict(V::Correct), verdict(V::Correct)}
                                 << "笔画数不对：这个字有 3 笔，写了 2 笔。";
        QTest::newRow("too many") << 1 << QList<V>{verdict(V::Correct), verdict(V::Extra)}
                                  << "笔画数不对：这个字有 1 笔，写了 2 笔。";
        // Indices count from 0 and the sentence from 1: the verdict at index 1 with writtenAs 2 is
        // told as stroke 2 written as stroke 3. The second half of the swap is not mentioned.
        QTest::newRow("order, counted from one")
            << 3 << QList<V>{verdict(V::Correct), verdict(V::WrongOrder, 2), verdict(V::WrongOrder, 1)}
            << "笔顺不对：第 2 笔写成了第 3 笔。";
        QTest::newRow("reversed") << 2 << QList<V>{verdict(V::Correct), verdict(V::WrongShape, -1, true)}
                                  << "第 2 笔写反了方向。";
        // Just the first faulty stroke is told, even though a later one has a more precise fault.
        QTest::newRow("first fault wins")
            << 2 << QList<V>{verdict(V::WrongShape), verdict(V::WrongOrder, 0)} << "第 1 笔写得不对。";
    }

    void wording()
    {
        QFETCH(int, expectedCount);
        QFETCH(QList<StrokeVerdict>, verdicts);
        QFETCH(QString, wording);
        // Filled in by hand, without the grader, so that the sentences are tested apart from the
        // grading.
        WritingGrade grade;
        grade.expectedCount = expectedCount;
        grade.strokes = verdicts;
        QCOMPARE(gradeWording(grade), wording);
    }

    void animationTimeline_data()
    {
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<int>("stroke");
        QTest::addColumn<double>("fraction");

        // 1000 units at 1000 per second, a pause of 200, 500 units held to 600 ms.
        QTest::newRow("start") << 0 << 0 << 0.0;
        // Times outside the animation are held to its ends: -50 gives the first frame and 99999
        // the last.
        QTest::newRow("before the start") << -50 << 0 << 0.0;
        QTest::newRow("halfway through the first") << 500 << 0 << 0.5;
        // The first stroke ends at 1000 and the second starts at 1200. In between, the frame
        // already names the second stroke, with nothing of it drawn.
        QTest::newRow("pause waits at the second") << 1100 << 1 << 0.0;
        // 500 units would take 500 ms, which is raised to 600; 300 ms after the start at 1200 is
        // therefore half.
        QTest::newRow("second at its minimum duration") << 1500 << 1 << 0.5;
        // The end is given as the number of strokes, one past the last index, with fraction 0.
        QTest::newRow("end") << 1800 << 2 << 0.0;
        QTest::newRow("after the end") << 99999 << 2 << 0.0;
    }

    void animationTimeline()
    {
        QFETCH(int, elapsedMs);
        QFETCH(int, stroke);
        QFETCH(double, fraction);
        const StrokeAnimationTimeline timeline(Shi.medians(), {1000, 600, 200});
        // One pause for two strokes: pauses lie between strokes, and none follows the last.
        QCOMPARE(timeline.durationMs(), 1000 + 200 + 600);
        QCOMPARE(timeline.frameAt(elapsedMs), (StrokeAnimationTimeline::Frame{stroke, fraction}));
    }
};

QTEST_GUILESS_MAIN(TestWriting)
#include "tst_strokewriting.moc"
