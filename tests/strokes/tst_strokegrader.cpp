// The grader against writings simulated from the shipped centre lines: correct
// writings pass, another character with as many strokes fails, a swapped pair of
// strokes is an order fault; and the verdicts of single strokes on small cases.
#include "simulatedwriting.h"
#include "strokedatafile.h"
#include "strokegrader.h"

#include <QtTest>

#include <algorithm>
#include <map>

namespace {
// Grades simulated and hand-made writings with StrokeGrader and compares the verdicts with what is
// known about each writing. initTestCase() must run first: it draws a fixed sample of characters
// and groups the centre lines of the whole data file by number of strokes. The statistical tests
// vary those lines with SimulatedHand and ask for a minimum share of right answers, while the
// table tests use a few exact strokes and ask for exact verdicts. Seeds are fixed, so the same
// data file gives the same writings on each run.
constexpr int SampleSize = 500;

Polyline line(std::initializer_list<QPointF> points)
{
    return Polyline(points);
}

// 十: a horizontal, then a vertical stroke; 二 adds a second horizontal.
const QList<Polyline> Shi{line({{150, 500}, {870, 500}}), line({{512, 120}, {512, 900}})};
// Has as many strokes as Shi, so a writing of it can fail by shape alone and not by count.
const QList<Polyline> Er{line({{250, 330}, {770, 330}}), line({{130, 760}, {890, 760}})};

// Takes its own copy, so the shared constants keep their direction.
Polyline reversed(Polyline stroke)
{
    std::reverse(stroke.begin(), stroke.end());
    return stroke;
}
} // namespace

class TestStrokeGrader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_data.isAvailable(), "needs data/strokes.dat");
        const QString all = m_data.characters();
        SimulatedHand picker(20240607);
        // Draws until the sample is full, skipping repeats; it ends only if the data file has at
        // least SampleSize different characters.
        while (m_sample.size() < SampleSize) {
            // Cuts out one UTF-16 unit, which is a whole character as long as the shipped file has
            // none beyond U+FFFF.
            const QString character = all.mid(picker.pick(int(all.size())), 1);
            if (std::find_if(m_sample.begin(), m_sample.end(), [&](auto &c) { return c.character == character; })
                != m_sample.end())
                continue;
            // The result is used without a check: a character that characters() lists must have a
            // readable record.
            m_sample.append(*m_data.load(character));
        }
        // Goes over every character and not just the sample, so that a target can be confused with
        // any character of the same stroke count. Each QChar of the string becomes a temporary
        // QString here.
        for (const QString &character : all) {
            const auto strokes = m_data.load(character);
            m_byCount[int(strokes->strokes.size())].append(strokes->medians());
        }
    }

    void acceptsCorrectWritings()
    {
        SimulatedHand hand(1);
        int accepted = 0;
        QStringList refused;
        for (const CharacterStrokes &target : m_sample) {
            const QList<Polyline> medians = target.medians();
            if (StrokeGrader(medians).grade(hand.write(medians)).correct())
                ++accepted;
            else
                refused.append(target.character);
        }
        qInfo("accepted %d of %d correct writings; refused %s", accepted, SampleSize, qPrintable(refused.join("")));
        // 500 * 95 / 100 asks for 475 accepted writings. A share is asked for, not all, because
        // the hand's random shifts can spoil a correct writing.
        QVERIFY(accepted >= SampleSize * 95 / 100);
    }

    void rejectsAnotherCharacterWithAsManyStrokes()
    {
        SimulatedHand hand(2);
        int rejected = 0;
        int tried = 0;
        for (const CharacterStrokes &target : m_sample) {
            const QList<Polyline> medians = target.medians();
            // The entry exists because the sample comes from the same file that filled the map.
            const QList<QList<Polyline>> &others = m_byCount[int(medians.size())];
            // With the target alone in its group, the loop below would draw it again and again and
            // not end.
            if (others.size() < 2)
                continue;
            QList<Polyline> other;
            do
                other = others[hand.pick(int(others.size()))];
            while (other == medians);
            ++tried;
            if (!StrokeGrader(medians).grade(hand.write(other)).correct())
                ++rejected;
        }
        qInfo("rejected %d of %d writings of another character", rejected, tried);
        // Keeps the skipped characters few: at least 450 of the 500 must really be graded, or the
        // share below would rest on too few cases.
        QVERIFY(tried >= SampleSize * 9 / 10);
        QVERIFY(rejected >= tried * 95 / 100);
    }

    void flagsSwappedStrokesAsOrderFault()
    {
        SimulatedHand hand(3);
        int flagged = 0;
        int tried = 0;
        for (const CharacterStrokes &target : m_sample) {
            const QList<Polyline> medians = target.medians();
            if (medians.size() < 2)
                continue;
            QList<Polyline> writing = hand.write(medians);
            const int first = hand.pick(int(medians.size()));
            // Draws from one position fewer and then steps over "first", so the two always differ
            // and each other stroke is equally likely. With three strokes and first = 1, a draw of
            // 0 stays 0 and a draw of 1 becomes 2.
            int second = hand.pick(int(medians.size()) - 1);
            second += second >= first;
            // Swapped after writing, so each stroke keeps its place and shape and only the order
            // is wrong.
            writing.swapItemsAt(first, second);
            ++tried;
            const WritingGrade grade = StrokeGrader(medians).grade(writing);
            // Both are asked for: the fault must be named as one of order, and the writing must
            // not pass in spite of it.
            if (grade.orderFault() && !grade.correct())
                ++flagged;
        }
        qInfo("flagged %d of %d swapped pairs as order faults", flagged, tried);
        QVERIFY(flagged >= tried * 90 / 100);
    }

    void verdicts_data()
    {
        QTest::addColumn<QList<Polyline>>("medians");
        QTest::addColumn<QList<Polyline>>("written");
        // The kinds are held as int, since a list of int can be a column without a metatype
        // declaration.
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("missing");

        using V = StrokeVerdict;
        QTest::newRow("exact") << Shi << Shi << QList<int>{V::Correct, V::Correct} << 0;
        // Both strokes shrink by the same factor, 300 / 720 = 325 / 780 = 5 / 12, and the crossing
        // stays in proportion; size and place of the whole character must not count as faults.
        QTest::newRow("small, in a corner")
            << Shi << QList<Polyline>{line({{30, 200}, {330, 200}}), line({{180, 40}, {180, 365}})}
            << QList<int>{V::Correct, V::Correct} << 0;
        // The right stroke in the right place but in the wrong direction counts as a fault of
        // shape, not of order.
        QTest::newRow("vertical written bottom up")
            << Shi << QList<Polyline>{Shi[0], reversed(Shi[1])} << QList<int>{V::Correct, V::WrongShape} << 0;
        QTest::newRow("swapped") << Shi << QList<Polyline>{Shi[1], Shi[0]} << QList<int>{V::WrongOrder, V::WrongOrder}
                                 << 0;
        // A stroke that was not written gets no verdict of its own; it appears in the missing
        // count alone.
        QTest::newRow("second stroke missing") << Shi << QList<Polyline>{Shi[0]} << QList<int>{V::Correct} << 1;
        QTest::newRow("extra stroke") << Shi << QList<Polyline>{Shi[0], Shi[1], Er[1]}
                                      << QList<int>{V::Correct, V::Correct, V::Extra} << 0;
        QTest::newRow("another character") << Shi << Er << QList<int>{V::WrongShape, V::WrongShape} << 0;
        // Polylines of a single point, which have neither length nor direction, must be graded
        // without trouble.
        QTest::newRow("taps instead of strokes") << Shi << QList<Polyline>{line({{500, 500}}), line({{520, 510}})}
                                                 << QList<int>{V::WrongShape, V::WrongShape} << 0;
        QTest::newRow("nothing written") << Shi << QList<Polyline>{} << QList<int>{} << 2;
    }

    void verdicts()
    {
        QFETCH(QList<Polyline>, medians);
        QFETCH(QList<Polyline>, written);
        QFETCH(QList<int>, kinds);
        QFETCH(int, missing);

        const WritingGrade grade = StrokeGrader(medians).grade(written);
        QList<int> got;
        for (const StrokeVerdict &verdict : grade.strokes)
            got.append(verdict.kind);
        // Also checks that there is one verdict for each written stroke, in the order of writing.
        QCOMPARE(got, kinds);
        QCOMPARE(grade.missingCount(), missing);
        const bool allCorrect =
            std::all_of(kinds.begin(), kinds.end(), [](int k) { return k == StrokeVerdict::Correct; });
        // allCorrect is true for an empty list, and for a lone correct stroke of two; the missing
        // count makes both of these fail, as they should.
        QCOMPARE(grade.correct(), allCorrect && missing == 0 && kinds.size() == medians.size());
    }

    // Characters whose strokes differ only in length: the learner who writes
    // one for the other is wrong.
    void tellsApartStrokesOfAnotherLength_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("written");
        QTest::newRow("土 written as 士") << QStringLiteral("土") << QStringLiteral("士");
        QTest::newRow("士 written as 土") << QStringLiteral("士") << QStringLiteral("土");
        QTest::newRow("未 written as 末") << QStringLiteral("未") << QStringLiteral("末");
        QTest::newRow("末 written as 未") << QStringLiteral("末") << QStringLiteral("未");
    }

    void tellsApartStrokesOfAnotherLength()
    {
        QFETCH(QString, target);
        QFETCH(QString, written);
        const StrokeGrader grader(m_data.load(target)->medians());
        QVERIFY(!grader.grade(m_data.load(written)->medians()).correct());
        // The counterpart to the line above: without it, a grader that refuses everything would
        // pass this test.
        QVERIFY(grader.grade(m_data.load(target)->medians()).correct());
    }

    void reportsWhatIsOffInAStroke()
    {
        const WritingGrade backwards = StrokeGrader(Shi).grade({Shi[0], reversed(Shi[1])});
        // Writing backwards puts the start where the end belongs and the other way round, so both
        // ends are off as well.
        QVERIFY(backwards.strokes[1].reversed && backwards.strokes[1].startOff && backwards.strokes[1].endOff);

        const WritingGrade swapped = StrokeGrader(Shi).grade({Shi[1], Shi[0]});
        // Positions count from 0. The first written stroke stands where stroke 0 is due but has
        // the shape of stroke 1, and the second the reverse.
        QCOMPARE(swapped.strokes[0].expectedStroke, 0);
        QCOMPARE(swapped.strokes[0].writtenAs, 1);
        QCOMPARE(swapped.strokes[1].writtenAs, 0);
    }

private:
    StrokeDataFile m_data{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
    QList<CharacterStrokes> m_sample;
    // Number of strokes to the centre lines of all characters that have that many.
    std::map<int, QList<QList<Polyline>>> m_byCount;
};

QTEST_GUILESS_MAIN(TestStrokeGrader)
#include "tst_strokegrader.moc"
