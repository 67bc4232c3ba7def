#include "fakespeech.h"
#include "phrasestream.h"
#include "recordedvoice.h"
#include "syllablejoin.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace {
constexpr int Rate = 22050;

// A sine cut off wherever its length ends, so it stops (and the next starts) at
// any value: the joint has to hide the step.
QVector<qint16> sine(double hz, double ms, double phase, int amplitude = 10000)
{
    QVector<qint16> samples(qsizetype(Rate * ms / 1000));
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = qint16(std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / Rate + phase)));
    return samples;
}

QVector<qint16> silence(double ms)
{
    return QVector<qint16>(qsizetype(Rate * ms / 1000), 0);
}

// The largest step from one sample to the next.
int largestStep(const QVector<qint16> &samples)
{
    int step = 0;
    for (qsizetype i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}
} // namespace

class TestSyllableJoin : public QObject
{
    Q_OBJECT

private slots:
    void jointsHaveNoClickAndNoGap_data()
    {
        QTest::addColumn<double>("firstHz");
        QTest::addColumn<double>("secondHz");
        QTest::addColumn<double>("secondPhase");
        QTest::addColumn<double>("innerSilenceMs");
        QTest::newRow("same pitch, in phase") << 220.0 << 220.0 << 0.0 << 0.0;
        QTest::newRow("cut at the crest, opposite phase") << 200.0 << 300.0 << std::numbers::pi << 0.0;
        QTest::newRow("silence between the syllables") << 250.0 << 180.0 << 1.0 << 40.0;
    }
    void jointsHaveNoClickAndNoGap()
    {
        QFETCH(double, firstHz);
        QFETCH(double, secondHz);
        QFETCH(double, secondPhase);
        QFETCH(double, innerSilenceMs);
        // 201.25 ms of the first sine ends far from zero.
        const QVector<qint16> first = sine(firstHz, 201.25, 0.0);
        const QVector<qint16> second = sine(secondHz, 180.0, secondPhase);
        const QVector<qint16> word =
            joinSyllables({first + silence(innerSilenceMs), silence(innerSilenceMs) + second}, Rate);
        // No step larger than the sounds' own.
        QVERIFY2(largestStep(word) <= std::max(largestStep(first), largestStep(second)),
                 qPrintable(QStringLiteral("step %1").arg(largestStep(word))));
        // The silence is gone, and the two overlap by the cross-fade.
        const qsizetype overlap = Rate * CrossFadeMs / 1000;
        QVERIFY(std::abs(word.size() - (first.size() + second.size() - overlap)) <= 2);
        // The word's outer edges are the syllables' own.
        QCOMPARE(word.first(), first.first());
        QCOMPARE(word.last(), second.last());
    }

    void silentOrMissingSyllablesLeaveNoHole()
    {
        const QVector<qint16> tone = sine(220, 100, 0.5);
        QCOMPARE(joinSyllables({tone}, Rate), tone);
        const QVector<qint16> word = joinSyllables({tone, {}, silence(50), tone}, Rate);
        QCOMPARE(word.size(), 2 * tone.size() - Rate * CrossFadeMs / 1000);
        QVERIFY(joinSyllables({{}, silence(20)}, Rate).isEmpty());
    }

    // Through the stream: a word's syllables are heard as one, and a syllable the
    // recorded voice lacks is said by the synthetic voice in its place.
    void theStreamJoinsAWordAndFillsInAMissingSyllable()
    {
        const RecordedVoice recorded(QStringLiteral(QJ_DATA_DIR "/voice.dat"));
        QVERIFY(!recorded.isEmpty());
        QVERIFY(!recorded.contains(QStringLiteral("rua2")));
        FakeSynthesizer synthesizer;
        auto syllable = [](const char *reading, bool joinsNext) {
            SpokenPart part = SpokenPart::recording(QString::fromUtf8(reading));
            part.joinsNext = joinsNext;
            return part;
        };
        SpokenPart missing = SpokenPart::synthetic(QStringLiteral("rua2"));
        missing.joinsNext = true;
        PhraseStream stream({syllable("ni2", true), syllable("hao3", false), SpokenPart::pause(60),
                             syllable("suo2", true), missing, syllable("yi3", false)},
                            recorded, synthesizer, Rate, 1.0);
        const QVector<qint16> ni = recorded.samples(QStringLiteral("ni2"));
        const QByteArray firstWord = stream.read(2 * ni.size());
        // Only the first word has been made when it starts playing.
        QVERIFY(synthesizer.rendered.isEmpty());
        const QByteArray rest = stream.readAll();
        QCOMPARE(synthesizer.rendered, QStringList{QStringLiteral("rua2")});
        QVector<qint16> heard((firstWord.size() + rest.size()) / 2);
        std::memcpy(heard.data(), (firstWord + rest).constData(), size_t(heard.size()) * 2);
        const QVector<qint16> expected = joinSyllables({ni, recorded.samples(QStringLiteral("hao3"))}, Rate)
            + silence(60)
            + joinSyllables({recorded.samples(QStringLiteral("suo2")), synthesizer.render(QStringLiteral("rua2")),
                             recorded.samples(QStringLiteral("yi3"))},
                            Rate);
        QCOMPARE(heard, expected);
    }
};

QTEST_GUILESS_MAIN(TestSyllableJoin)
#include "tst_syllablejoin.moc"
