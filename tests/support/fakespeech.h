#pragma once

#include "audiosink.h"
#include "synthesizer.h"

#include <QIODevice>
#include <QStringList>
#include <QVector>

// The synthetic voice as a test double: each text renders as 40 samples a character,
// all of one value told by the text's length, and is recorded.
class FakeSynthesizer : public Synthesizer
{
public:
    bool ready() const override { return works; }
    int sampleRate() const override { return rate; }
    QVector<qint16> render(const QString &text) override;

    bool works = true;
    int rate = 22050;
    QStringList rendered;
};

// A sound device that plays nothing: the test pulls what would be heard. With
// deviceWorks false it is a missing device.
class RecordingSink : public AudioSink
{
public:
    bool play(QIODevice *stream, int sampleRate) override;
    void stop() override;

    // Up to count samples more of the stream playing; fewer at its end.
    QVector<qint16> pull(qsizetype count);
    QVector<qint16> pullAll();

    bool deviceWorks = true;
    QIODevice *playing = nullptr;
    int rate = 0;
    int plays = 0;
    int stops = 0;
};
