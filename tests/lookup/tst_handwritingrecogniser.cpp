/*
 * Checks that the recogniser names the right character for strokes that are distorted, reordered,
 * reversed or joined. The main test loads a character's centre lines from the stroke data, passes
 * them through handWritten() and changed(), and expects that character at the head of the
 * candidates. Smaller tests use strokes written out by hand to check empty input, ties and
 * characters outside the inventory. The recogniser for the real data is built once in
 * initTestCase() and shared by the tests that follow.
 */
#include "handwritingrecogniser.h"
#include "strokedatafile.h"

#include <QTest>

namespace {

// A writing as a hand makes it: the character's centre lines drawn smaller and
// off-centre, slanted, and wobbling, so no point lies on the stored line.
QList<Polyline> handWritten(const CharacterStrokes &character)
{
    // The small cross terms slant the writing, and the larger factors shrink it. The point (500,
    // 500), for example, lands on (525, 410).
    const auto hand = [](QPointF p) {
        return QPointF(200 + 0.55 * p.x() + 0.1 * p.y(), 90 + 0.04 * p.x() + 0.6 * p.y());
    };
    QList<Polyline> strokes;
    for (const Polyline &median : character.medians()) {
        Polyline stroke;
        // The wobble depends on the index alone, so every run gives the same writing. Point 0
        // moves by (-6, 5), point 1 by (6, -5) and point 2 by (-6, -5).
        for (qsizetype i = 0; i < median.size(); ++i)
            stroke.append(hand(median[i]) + QPointF(i % 2 ? 6 : -6, i % 3 ? -5 : 5));
        strokes.append(stroke);
    }
    return strokes;
}

enum class Change { None, SwapTwo, Backwards, AllBackwards, JoinTwo };

// Works on its own copy of the strokes and counts them from 0. SwapTwo and JoinTwo also touch
// stroke at + 1, so that one must exist; None and AllBackwards ignore the position.
QList<Polyline> changed(QList<Polyline> strokes, Change change, int at)
{
    switch (change) {
    case Change::None:
        break;
    case Change::SwapTwo:
        strokes.swapItemsAt(at, at + 1);
        break;
    case Change::Backwards:
        std::reverse(strokes[at].begin(), strokes[at].end());
        break;
    case Change::AllBackwards:
        for (Polyline &stroke : strokes)
            std::reverse(stroke.begin(), stroke.end());
        break;
    case Change::JoinTwo:
        // The points of the second stroke follow those of the first, as if the pen had not been
        // lifted, and the writing has one stroke fewer.
        strokes[at] += strokes[at + 1];
        strokes.removeAt(at + 1);
        break;
    }
    return strokes;
}

// Builds a character from centre lines alone and leaves the other part of each Stroke empty.
CharacterStrokes made(const QString &character, const QList<Polyline> &medians)
{
    CharacterStrokes strokes{character, {}};
    for (const Polyline &median : medians)
        strokes.strokes.append(Stroke{{}, median});
    return strokes;
}

} // namespace

class TestHandwritingRecogniser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_data.isAvailable(), "needs data/strokes.dat");
        // The text is the inventory, with more frequent characters first. It holds every character
        // the tests below look for, but the recogniser must cover all characters of the data, as
        // the count shows.
        m_recogniser = HandwritingRecogniser::build(m_data, QStringLiteral("的一是了我不人在他有这学中大口十篮"));
        QCOMPARE(m_recogniser.characterCount(), m_data.characterCount());
    }

    void findsTheWrittenCharacterFirst_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("at");
        QTest::newRow("我 as written") << QStringLiteral("我") << Change::None << 0;
        QTest::newRow("学, its top dots in the wrong order") << QStringLiteral("学") << Change::SwapTwo << 1;
        QTest::newRow("篮, two strokes of its bamboo top swapped") << QStringLiteral("篮") << Change::SwapTwo << 3;
        // 中 has four strokes, so position 3 is its last, the vertical.
        QTest::newRow("中, its long vertical drawn upwards") << QStringLiteral("中") << Change::Backwards << 3;
        QTest::newRow("这, every stroke backwards") << QStringLiteral("这") << Change::AllBackwards << 0;
        QTest::newRow("我, its first two strokes swapped") << QStringLiteral("我") << Change::SwapTwo << 0;
        QTest::newRow("口, its left and top-right joined") << QStringLiteral("口") << Change::JoinTwo << 0;
        QTest::newRow("他, the last two joined") << QStringLiteral("他") << Change::JoinTwo << 3;
        QTest::newRow("一, a single stroke") << QStringLiteral("一") << Change::None << 0;
    }

    void findsTheWrittenCharacterFirst()
    {
        QFETCH(QString, character);
        QFETCH(Change, change);
        QFETCH(int, at);
        const auto strokes = m_data.load(character);
        QVERIFY(strokes);
        const QList<HandwritingCandidate> found = m_recogniser.recognise(changed(handWritten(*strokes), change, at));
        // No limit is passed, so this also pins the default of ten candidates.
        QCOMPARE(found.size(), 10);
        QCOMPARE(found.front().character, character);
        QVERIFY(found.front().inInventory);
        // Equal distances are allowed next to each other; only a step back down would be wrong.
        for (qsizetype k = 1; k < found.size(); ++k)
            QVERIFY(found[k - 1].distance <= found[k].distance);
    }

    // A plus drawn freehand, not from the data: across, then down.
    void findsAFreehandCross()
    {
        const QList<Polyline> cross = {{{150, 500}, {500, 490}, {860, 480}}, {{505, 120}, {500, 520}, {498, 900}}};
        QCOMPARE(m_recogniser.recognise(cross).front().character, QStringLiteral("十"));
    }

    void nothingWrittenFindsNothing()
    {
        // Three ways to have nothing to go on: no strokes, a stroke without points, and a
        // recogniser that knows no characters.
        QVERIFY(m_recogniser.recognise({}).isEmpty());
        QVERIFY(m_recogniser.recognise({Polyline{}}).isEmpty());
        QVERIFY(HandwritingRecogniser().recognise({{{1, 1}, {500, 500}}}).isEmpty());
    }

    // Two characters of the same strokes: the more frequent one first; one the
    // program's lists lack still found, but marked.
    void tiesGoToTheMoreFrequentAndOutsidersAreMarked()
    {
        const Polyline across{{100, 500}, {900, 500}};
        const Polyline down{{500, 100}, {500, 900}};
        // 甲 is passed in before 乙, but the inventory names 乙 first, so the order of the result can
        // only come from the inventory. 丙 is missing from the inventory on purpose.
        const HandwritingRecogniser recogniser = HandwritingRecogniser::build(
            {made(QStringLiteral("甲"), {across, down}), made(QStringLiteral("乙"), {across, down}),
             made(QStringLiteral("丙"), {down})},
            QStringLiteral("乙甲"));
        const QList<HandwritingCandidate> cross = recogniser.recognise({across, down});
        // All three characters come back, 丙 too, although it has one stroke and two were written.
        QCOMPARE(cross.size(), 3);
        QCOMPARE(cross[0].character, QStringLiteral("乙"));
        QCOMPARE(cross[1].character, QStringLiteral("甲"));
        // The second argument limits the number of candidates, here to the best one.
        const QList<HandwritingCandidate> line = recogniser.recognise({down}, 1);
        QCOMPARE(line.size(), 1);
        QCOMPARE(line[0].character, QStringLiteral("丙"));
        QVERIFY(!line[0].inInventory);
    }

private:
    StrokeDataFile m_data{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
    // Knows no characters until initTestCase() replaces it with one built from m_data.
    HandwritingRecogniser m_recogniser;
};

QTEST_GUILESS_MAIN(TestHandwritingRecogniser)
#include "tst_handwritingrecogniser.moc"
