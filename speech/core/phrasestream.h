#pragma once

#include "spokenpart.h"

#include <QIODevice>
#include <QList>
#include <QVector>

class RecordedVoice;
class Synthesizer;

// A planned phrase as one stream of mono 16-bit samples: each word is decoded or
// rendered only when the sink reaches it, so the first recorded syllable is heard
// without waiting for the synthetic voice or the rest of the phrase. The syllables
// of a word (parts that join the next) are joined into one sound (joinSyllables);
// a syllable without a recording is said by the synthetic voice in its place.
// gain scales every sample (the volume). Parts that neither voice can say are
// passed over.
class PhraseStream : public QIODevice
{
    Q_OBJECT
public:
    PhraseStream(QList<SpokenPart> parts, const RecordedVoice &recorded, Synthesizer &synthesizer, int sampleRate,
                 double gain, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // Makes the next part that has sound the current one; false when none is left.
    bool advance();
    QVector<qint16> samplesOf(const SpokenPart &part) const;

    QList<SpokenPart> m_parts;
    const RecordedVoice &m_recorded;
    Synthesizer &m_synthesizer;
    int m_sampleRate;
    double m_gain;
    qsizetype m_nextPart = 0;
    QVector<qint16> m_current;
    qsizetype m_position = 0;
};
