// The sheets as PDF, read back as a teacher's viewer sees them: the text in order,
// the paper, the embedded 楷 face, and the grids, outlines and stroke order drawn.
#include "dictationsheet.h"
#include "pinyindictionary.h"
#include "polyline.h"
#include "practicesheet.h"
#include "sheetpainter.h"
#include "sheetreader.h"
#include "strokedatafile.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Renders worksheets to PDF and judges them from outside, through their text, document details,
// fonts and rasterised pages. A test lays out a small source, write() turns the layout into a file
// in one shared temporary folder, and SheetReader reads that file back. Drawing tests take their
// box positions in millimetres from the same layout that was written, so they follow it when sizes
// change, and the small colour predicates sort the pixels found there. Stroke data is a shared
// member whose availability is checked before the other tests run.
const QString Words = QStringLiteral("\r\n大人\r\n小马\r\n马上\r\n");

WorksheetSource lesson()
{
    return WorksheetSource::make(
        QStringLiteral("第一课 小马过河"),
        {QStringLiteral("大"), QStringLiteral("小"), QStringLiteral("长大"), QStringLiteral("马")},
        PinyinDictionary::builtIn(), Words);
}

bool isInk(QRgb c)
{
    return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isRed(QRgb c)
{
    // Not exclusive with isPink: (220, 105, 100) passes both, while the paler (220, 150, 150) is
    // pink only.
    return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110;
}
bool isPink(QRgb c)
{
    // The gap of more than 30 between red and green keeps greys out: (220, 200, 200) differs by 20
    // and fails. Blue is not looked at.
    return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 210 && qRed(c) - qGreen(c) > 30;
}
bool isWhite(QRgb c)
{
    return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}
bool isGrey(QRgb c)
{
    // Red and blue are compared only through green, so they may differ by up to 22. The brightness
    // limits keep out both ink and white paper.
    return qAbs(qRed(c) - qGreen(c)) < 12 && qAbs(qGreen(c) - qBlue(c)) < 12 && qRed(c) > 140 && qRed(c) < 230;
}

// How many pixels of the area (millimetres) pass the test.
int count(const QImage &image, const QRectF &mm, int dpi, bool (*test)(QRgb))
{
    // A QRect built from two points includes both corner pixels, hence the <= in the loops. Even
    // an area 0.2 mm wide, about 1.2 pixels at 150 dpi, therefore covers at least one column. The
    // area has to lie on the page, because pixel() is called without a range check.
    const QRect area(SheetReader::pixel(mm.topLeft(), dpi), SheetReader::pixel(mm.bottomRight(), dpi));
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The colour of a small neighbourhood around a point: the darkest pixel, so an
// antialiased edge does not decide.
QRgb darkestAround(const QImage &image, QPointF mm, int dpi)
{
    const QPoint p = SheetReader::pixel(mm, dpi);
    QRgb darkest = qRgb(255, 255, 255);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // The reach is one pixel each way, about 0.06 mm at 400 dpi, so the point must be at
            // least one pixel inside the image.
            const QRgb c = image.pixel(p.x() + dx, p.y() + dy);
            // Darkness is qGray's weighted value: pure red comes to 87, darker than pink or white
            // but lighter than black. Where a red and a black stroke meet, black wins, so a
            // stroke's colour has to be sampled away from the others.
            if (qGray(c) < qGray(darkest))
                darkest = c;
        }
    return darkest;
}
// The point of stroke i's centre line farthest from every other stroke, in the
// stroke box: its colour there is its own.
QPointF loneSpot(const QList<Stroke> &strokes, int i)
{
    QPointF best;
    // Below any real distance, so the first sample is always taken, even one lying on another
    // stroke.
    double bestDistance = -1;
    for (const QPointF &p : PolylineGeometry::resample(strokes[i].median, 12)) {
        // The box size is the upper limit. A character with a single stroke keeps it for each
        // sample, and the first sample then wins the tie.
        double nearest = StrokeBoxSize;
        for (int j = 0; j < strokes.size(); ++j) {
            // Without this a stroke would be measured against itself and its distances would
            // collapse towards zero.
            if (j == i)
                continue;
            // The distance is to sampled points of the other stroke, not to the segments between
            // them, so it is an approximation.
            for (const QPointF &q : PolylineGeometry::resample(strokes[j].median, 40))
                nearest = std::min(nearest, QLineF(p, q).length());
        }
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = p;
        }
    }
    return best;
}
} // namespace

class TestSheetPdf : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this first and skips the remaining tests if it fails, so missing stroke data
    // gives one clear message and not a series of puzzling ones.
    void initTestCase() { QVERIFY2(m_strokes.isAvailable(), "needs data/strokes.dat"); }

    void dictationSheetReadsBackInOrder()
    {
        const QString path = write(QStringLiteral("dictation.pdf"), DictationSheet::layOut(lesson(), PaperSize::A4));
        const QString text = SheetReader(path).text();
        // The page line is expected before 答案 and again at the end, each time as page 1 of 1:
        // questions and answers number their pages separately.
        QVERIFY2(inOrder(text,
                         {"看拼音写汉字",
                          "第一课 小马过河",
                          "姓名",
                          "日期",
                          "得分",
                          "1",
                          "dà",
                          "○家",
                          "2",
                          "xiǎo",
                          "○马",
                          "3",
                          "zhǎng",
                          "dà",
                          "4",
                          "mǎ",
                          "小○",
                          "第1页，共1页",
                          "答案",
                          "1.",
                          "大",
                          "2.",
                          "小",
                          "3.",
                          "长大",
                          "4.",
                          "马",
                          "答案",
                          "第1页，共1页"}),
                 qPrintable(text));
        // The answers are on the answer page only.
        QVERIFY(!text.section(QStringLiteral("答案"), 0, 0).contains(QStringLiteral("长大")));
    }

    void practiceSheetReadsBackInOrder()
    {
        const WorksheetSource source = lesson();
        const QString path =
            write(QStringLiteral("practice.pdf"),
                  PracticeSheet::layOut(source.title, PracticeSheet::characters(source, m_strokes), PaperSize::A4));
        // 长 comes from the word 长大 and is expected with zhǎng, its reading in that word.
        QVERIFY2(inOrder(SheetReader(path).text(),
                         {"田字格练习", "姓名", "日期", "dà", "大", "xiǎo", "小", "zhǎng", "长", "mǎ", "马",
                          "第1页，共1页"}),
                 qPrintable(SheetReader(path).text()));
    }

    void paperAndPages_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("pageSize");
        // Points are 1/72 inch: 210 x 297 mm gives 595 x 842, and 8.5 x 11 inches gives 612 x 792.
        QTest::newRow("A4") << int(PaperSize::A4) << "595 x 842 pts (A4)";
        QTest::newRow("Letter") << int(PaperSize::Letter) << "612 x 792 pts (letter)";
    }

    void paperAndPages()
    {
        QFETCH(int, paper);
        QFETCH(QString, pageSize);
        QStringList hundred;
        // A hundred different characters, U+5000 to U+5063, enough that the page count is worth
        // comparing.
        for (int i = 0; i < 100; ++i)
            hundred.append(QString(QChar(0x4e00 + 0x200 + i)));
        const WorksheetSource source =
            WorksheetSource::make(QStringLiteral("一百个字"), hundred, PinyinDictionary::builtIn(), Words);
        const SheetLayout layout = DictationSheet::layOut(source, PaperSize(paper));
        const QString info = SheetReader(write(QStringLiteral("hundred.pdf"), layout)).info();
        // The count comes from the layout, so the test holds for either paper. The closing newline
        // in the pattern stops a 1 from matching the start of 12.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(layout.pages.size()))),
                 qPrintable(info));
        // The run of spaces is part of the match, so this depends on the exact column layout of
        // the info text.
        QVERIFY2(info.contains(QStringLiteral("Page size:       ") + pageSize), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("Title:           看拼音写汉字")));
    }

    void fontsAreEmbeddedKaiAndAndika()
    {
        const SheetReader reader(write(QStringLiteral("fonts.pdf"), DictationSheet::layOut(lesson(), PaperSize::A4)));
        // The first two lines are the table's heading and rule, not fonts.
        const QStringList lines = reader.fonts().split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!lines.isEmpty());
        bool kai = false;
        bool andika = false;
        for (const QString &line : lines) {
            // name, type, encoding, then "emb sub uni" as yes/no.
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            // Counted from the end, because a font type may itself contain a space and shift the
            // columns before it. After "emb" come "sub", "uni" and two more columns, which makes
            // it the fifth from last. The size check keeps that index valid.
            QVERIFY2(columns.size() >= 6 && columns[columns.size() - 5] == QStringLiteral("yes"), qPrintable(line));
            kai = kai || line.contains(QStringLiteral("UKai")) || line.contains(QStringLiteral("Kaiti"));
            andika = andika || line.contains(QStringLiteral("Andika"));
        }
        QVERIFY2(kai, qPrintable(lines.join(u'\n')));
        QVERIFY2(andika, qPrintable(lines.join(u'\n')));
    }

    // The descenders of yú and gǒu end well above the box.
    void pinyinKeepsClearOfTheBox()
    {
        const WorksheetSource source = WorksheetSource::make(
            QStringLiteral("练习"), {QStringLiteral("鱼"), QStringLiteral("狗"), QStringLiteral("游泳")},
            PinyinDictionary::builtIn(), Words);
        const SheetLayout layout = DictationSheet::layOut(source, PaperSize::A4, DictationSheet::AnswerKey::Left);
        const int dpi = 300;
        const QImage page = SheetReader(write(QStringLiteral("gap.pdf"), layout)).page(1, dpi);
        for (const Question &q : layout.pages.first().questions) {
            // Syllable i stands over box i, so both lists are read with the same index.
            for (qsizetype i = 0; i < q.pinyin.size(); ++i) {
                const QRectF glyphs = q.pinyin[i].rect.adjusted(1, 0, -1, 0);
                // Proves the syllable was drawn at all; without it, missing pinyin would leave the
                // gap clear and pass.
                QVERIFY2(count(page, glyphs, dpi, isInk) > 20, qPrintable(q.pinyin[i].text));
                // The strip runs from 1.4 mm to 0.2 mm above the box: with the top edge at 50 mm,
                // from 48.6 to 49.8. The last 0.2 mm is left out to stay off the frame line.
                const QRectF gap(glyphs.left(), q.boxes[i].top() - 1.4, glyphs.width(), 1.2);
                QCOMPARE(count(page, gap, dpi, isInk), 0);
            }
        }
    }

    void gridLinesAreDrawn()
    {
        const SheetLayout layout = DictationSheet::layOut(lesson(), PaperSize::A4);
        const QImage page = SheetReader(write(QStringLiteral("grid.pdf"), layout)).page(1, Dpi);
        QVERIFY(!page.isNull());
        const QRectF box = layout.pages.first().questions.first().boxes.first();
        // The frame's left edge is solid red, the dashed middle lines pink, and a
        // quarter of the box is left blank to write in.
        QCOMPARE(count(page, QRectF(box.left() - 0.1, box.top() + 2, 0.2, box.height() - 4), Dpi, isRed) > 0, true);
        // Taken 4 mm below the middle, away from the point where the dashed horizontal line
        // reaches the frame.
        QVERIFY(isRed(darkestAround(page, QPointF(box.left(), box.center().y() + 4), Dpi)));
        // Only a minimum is asked for, since dashes leave gaps. The strip stops 1 mm short of the
        // frame at both ends.
        QVERIFY(count(page, QRectF(box.center().x() - 0.1, box.top() + 1, 0.2, box.height() - 2), Dpi, isPink) > 10);
        QVERIFY(count(page, QRectF(box.left() + 1, box.center().y() - 0.1, box.width() - 2, 0.2), Dpi, isPink) > 10);
        // Inset 1 mm from the frame and from both middle lines: in a box 14 mm wide it spans 1 to
        // 6 mm, with the middle at 7.
        const QRectF quarter(box.left() + 1, box.top() + 1, box.width() / 2 - 2, box.height() / 2 - 2);
        // The predicate that accepts everything gives the total number of pixels, so the counts
        // agree only if each one is white.
        QCOMPARE(count(page, quarter, Dpi, isWhite), count(page, quarter, Dpi, [](QRgb) { return true; }));
    }

    // The model, three grey characters to trace (from the stroke data, or from the
    // 楷 face with a note where it has none) and empty boxes.
    void practiceRowShowsModelTracingAndEmptyBoxes_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("马") << "马";
        QTest::newRow("弢, no stroke data") << "弢";
    }

    void practiceRowShowsModelTracingAndEmptyBoxes()
    {
        QFETCH(QString, character);
        const WorksheetSource source =
            WorksheetSource::make(QStringLiteral("练习"), {character}, PinyinDictionary::builtIn(), Words);
        const SheetLayout layout =
            PracticeSheet::layOut(source.title, PracticeSheet::characters(source, m_strokes), PaperSize::A4);
        const PracticeRow &row = layout.pages.first().rows.first();
        const QString path = write(QStringLiteral("practice-row.pdf"), layout);
        const QImage page = SheetReader(path).page(1, Dpi);
        auto inner = [](const QRectF &box) { return box.adjusted(1, 1, -1, -1); };
        QVERIFY(count(page, inner(row.modelBox), Dpi, isInk) > 200);
        QCOMPARE(row.traceBoxes.size(), 3);
        for (const QRectF &box : row.traceBoxes) {
            QVERIFY(count(page, inner(box), Dpi, isGrey) > 200);
            // Finding grey is not enough: a model drawn in black with soft edges could also give
            // grey pixels, so dark ink is ruled out as well.
            QCOMPARE(count(page, inner(box), Dpi, isInk), 0);
        }
        for (const QRectF &box : row.emptyBoxes) {
            // The pink guide lines may cross this area, as their colour passes neither test.
            QCOMPARE(count(page, inner(box), Dpi, isGrey), 0);
            QCOMPARE(count(page, inner(box), Dpi, isInk), 0);
        }
        // Compares two truth values, so the note must appear when the row has no strokes and must
        // be absent when it has them.
        QCOMPARE(SheetReader(path).text().contains(QStringLiteral("此字没有笔顺数据")), row.strokes.strokes.isEmpty());
    }

    // Frame k of the strip shows the first k strokes of the stroke data, the last of
    // them red; later strokes are not there yet.
    void stripFramesDrawTheStrokeData_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("十") << "十";
        QTest::newRow("大") << "大";
        QTest::newRow("马") << "马";
    }

    void stripFramesDrawTheStrokeData()
    {
        QFETCH(QString, character);
        const WorksheetSource source =
            WorksheetSource::make(QStringLiteral("笔顺"), {character}, PinyinDictionary::builtIn(), Words);
        const SheetLayout layout =
            PracticeSheet::layOut(source.title, PracticeSheet::characters(source, m_strokes), PaperSize::A4);
        const PracticeRow &row = layout.pages.first().rows.first();
        const int dpi = 400;
        const QImage page = SheetReader(write(QStringLiteral("strip.pdf"), layout)).page(1, dpi);
        const QList<Stroke> &strokes = row.strokes.strokes;
        QCOMPARE(row.strip.size(), strokes.size());
        for (const StripFrame &frame : row.strip) {
            const QRectF glyph = SheetPainter::glyphSquare(frame.box);
            for (int i = 0; i < strokes.size(); ++i) {
                const QPointF inBox = loneSpot(strokes, i);
                // Scales from stroke box units to millimetres: a point halfway across the box
                // lands 4 mm into a glyph square 8 mm wide.
                const QPointF mm = glyph.topLeft() + inBox * (glyph.width() / StrokeBoxSize);
                const QRgb colour = darkestAround(page, mm, dpi);
                const QString where = QStringLiteral("frame %1, stroke %2").arg(frame.strokesShown).arg(i + 1);
                // i counts from 0 and strokesShown from 1. In the frame showing 2 of 大's 3
                // strokes, i = 0 must be ink, i = 1 red and i = 2 neither.
                if (i + 1 == frame.strokesShown)
                    QVERIFY2(isRed(colour), qPrintable(where));
                else if (i < frame.strokesShown)
                    QVERIFY2(isInk(colour), qPrintable(where));
                else // blank, or the frame's dashed guide
                    QVERIFY2(!isInk(colour) && !isRed(colour), qPrintable(where));
            }
        }
    }

private:
    // Opening for writing truncates, so data rows that share a name replace each other's file. The
    // QFile closes when the function returns, which puts the whole PDF on disk before a reader
    // opens the path.
    QString write(const QString &name, const SheetLayout &layout)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(SheetPainter::pdf(layout));
        return path;
    }

    // About 5.9 pixels to the millimetre. The tests of narrow gaps and stroke frames use a finer
    // value of their own.
    static constexpr int Dpi = 150;
    QTemporaryDir m_dir;
    StrokeDataFile m_strokes{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it.
QTEST_MAIN(TestSheetPdf)
#include "tst_sheetpdf.moc"
