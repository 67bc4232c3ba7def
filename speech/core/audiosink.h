#pragma once

class QIODevice;

// Where phrases are heard: the desktop's sound server in the program, a recording
// fake in tests. It pulls mono 16-bit samples from a stream.
class AudioSink
{
public:
    virtual ~AudioSink() = default;
    // Starts pulling from stream at sampleRate; the sink never touches the stream
    // after stop() or the next play(). False when no device can play it: nothing is
    // heard, and the caller goes on as if it had been.
    virtual bool play(QIODevice *stream, int sampleRate) = 0;
    // Silences at once whatever plays.
    virtual void stop() = 0;
};
