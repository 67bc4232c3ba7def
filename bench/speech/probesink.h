#pragma once

#include "audiosink.h"
#include "qtaudiosink.h"

#include <QElapsedTimer>
#include <QIODevice>

#include <memory>

// Passes a stream on to the real sink and notes when the sound server first reads it.
class ProbeStream : public QIODevice
{
public:
    ProbeStream(QIODevice &inner, QElapsedTimer &clock, qint64 &firstReadNs)
        : m_inner(inner)
        , m_clock(clock)
        , m_firstReadNs(firstReadNs)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = m_inner.read(data, maxSize);
        if (n > 0 && m_firstReadNs < 0)
            m_firstReadNs = m_clock.nsecsElapsed();
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_inner;
    QElapsedTimer &m_clock;
    qint64 &m_firstReadNs;
};

// The real sink on the sound server, noting when the server first pulls samples.
class ProbeSink : public AudioSink
{
public:
    bool play(QIODevice *stream, int sampleRate) override
    {
        m_probe = std::make_unique<ProbeStream>(*stream, clock, firstSampleNs);
        return m_real.play(m_probe.get(), sampleRate);
    }
    void stop() override
    {
        m_real.stop();
        m_probe.reset();
    }
    QElapsedTimer clock;
    qint64 firstSampleNs = -1;

private:
    QtAudioSink m_real;
    std::unique_ptr<ProbeStream> m_probe;
};
