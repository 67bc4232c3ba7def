#include "qtaudiosink.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

QtAudioSink::QtAudioSink() = default;

QtAudioSink::~QtAudioSink()
{
    stop();
}

bool QtAudioSink::play(QIODevice *stream, int sampleRate)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_output = std::make_unique<QAudioSink>(device, format);
    m_output->start(stream);
    if (m_output->error() == QAudio::NoError)
        return true;
    m_output.reset();
    return false;
}

void QtAudioSink::stop()
{
    if (!m_output)
        return;
    // Dropping the buffered samples first silences the old phrase at once instead of
    // letting it play out.
    m_output->reset();
    m_output->stop();
    m_output.reset();
}
