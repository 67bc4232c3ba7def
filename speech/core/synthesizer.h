#pragma once

#include <QString>
#include <QVector>

// The synthetic voice as a source of samples: text in, mono 16-bit samples at
// sampleRate() out, rendered before render returns. Nothing is played here.
class Synthesizer
{
public:
    virtual ~Synthesizer() = default;
    // False when the voice cannot speak at all (no Mandarin voice installed).
    virtual bool ready() const = 0;
    virtual int sampleRate() const = 0;
    // Empty when the text could not be rendered.
    virtual QVector<qint16> render(const QString &text) = 0;
};
