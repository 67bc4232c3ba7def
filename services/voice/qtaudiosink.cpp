#include "qtaudiosink.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace {
constexpr int BufferMs = 100;
} // namespace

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
    // The server starts playing once the buffer is full, and the sink fills it in real
    // time: its default of about two seconds would be heard as a late answer to the
    // click. A tenth of a second still rides over the synthetic voice rendering a word.
    m_output->setBufferSize(format.bytesForDuration(BufferMs * 1000));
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
