/*
 * Produces predictable samples from text and lets a test read a playing stream by hand, as the
 * sound device would.
 */
#include "fakespeech.h"

#include <QtEndian>

QVector<qint16> FakeSynthesizer::render(const QString &text)
{
    rendered.append(text);
    // Two characters give 80 samples of value 200, so a test can tell texts of different length
    // apart.
    return QVector<qint16>(40 * text.size(), qint16(100 * text.size()));
}

bool RecordingSink::play(QIODevice *stream, int sampleRate)
{
    ++plays;
    playing = deviceWorks ? stream : nullptr;
    rate = sampleRate;
    return deviceWorks;
}

void RecordingSink::stop()
{
    ++stops;
    playing = nullptr;
}

QVector<qint16> RecordingSink::pull(qsizetype count)
{
    QVector<qint16> samples;
    if (!playing)
        return samples;
    // A sample is two bytes; an odd last byte is dropped.
    const QByteArray bytes = playing->read(2 * count);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        samples.append(qFromLittleEndian<qint16>(bytes.constData() + i));
    return samples;
}

QVector<qint16> RecordingSink::pullAll()
{
    QVector<qint16> all;
    for (QVector<qint16> more = pull(4096); !more.isEmpty(); more = pull(4096))
        all += more;
    return all;
}
