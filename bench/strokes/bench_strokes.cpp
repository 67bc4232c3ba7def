// Reading one character from the shipped stroke data (the file mapped once, as
// the program keeps it), checking the file and its index for the about window,
// and grading one writing of a simple and of a complex character.
#include "strokedatafile.h"
#include "strokegrader.h"

#include <QtTest>

#include <algorithm>

class BenchStrokes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(m_data.isAvailable(), "needs data/strokes.dat"); }

    void openFile()
    {
        QBENCHMARK
        {
            StrokeDataFile data(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
            data.isAvailable();
        }
    }

    void checkForTheAboutWindow()
    {
        QBENCHMARK
        {
            StrokeDataFile data(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
            data.status();
        }
    }

    void loadCharacter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("yi (one), 1 stroke") << QStringLiteral("一");
        QTest::newRow("wo (I), 7 strokes") << QStringLiteral("我");
        QTest::newRow("cuan (stove), 30 strokes") << QStringLiteral("爨");
    }

    void loadCharacter()
    {
        QFETCH(QString, character);
        // A look-up of a character the file lacks in between, so that each load reads
        // the record instead of returning the one loaded last.
        QBENCHMARK
        {
            m_data.load(character);
            m_data.load(QStringLiteral("a"));
        }
    }

    void gradeWriting_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("yi (one), 1 stroke") << QStringLiteral("一") << false;
        QTest::newRow("wo (I), 7 strokes") << QStringLiteral("我") << false;
        QTest::newRow("cuan (stove), 30 strokes") << QStringLiteral("爨") << false;
        // Every stroke fails, so each is also compared with all the others.
        QTest::newRow("cuan (stove) written backwards") << QStringLiteral("爨") << true;
    }

    void gradeWriting()
    {
        QFETCH(QString, character);
        QFETCH(bool, backwards);
        const QList<Polyline> medians = m_data.load(character)->medians();
        // A writing as dense as a mouse gives: a point every few pixels.
        QList<Polyline> writing;
        for (const Polyline &median : medians) {
            Polyline stroke;
            for (qsizetype i = 1; i < median.size(); ++i)
                for (int k = 0; k < 20; ++k)
                    stroke.append(median[i - 1] + (median[i] - median[i - 1]) * (k / 20.0) + QPointF(k % 3, k % 2));
            if (backwards)
                std::reverse(stroke.begin(), stroke.end());
            writing.append(stroke);
        }
        QBENCHMARK
        {
            StrokeGrader(medians).grade(writing);
        }
    }

private:
    StrokeDataFile m_data{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
};

QTEST_GUILESS_MAIN(BenchStrokes)
#include "bench_strokes.moc"
