/*
 * Serves the sink on demand: a read copies from the current word, and when that runs out advance()
 * builds the next one from the part list. The part index and the position in the word only move
 * forward, so a stream plays once. Gain is applied while copying, after syllables are joined.
 */
#include "phrasestream.h"

#include "recordedvoice.h"
#include "syllablejoin.h"
#include "synthesizer.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

PhraseStream::PhraseStream(QList<SpokenPart> parts, const RecordedVoice &recorded, Synthesizer &synthesizer,
                           int sampleRate, double gain, QObject *parent)
    : QIODevice(parent)
    , m_parts(std::move(parts))
    , m_recorded(recorded)
    , m_synthesizer(synthesizer)
    , m_sampleRate(sampleRate)
    , m_gain(gain)
{
    open(QIODevice::ReadOnly);
}

bool PhraseStream::atEnd() const
{
    return m_position >= m_current.size() && m_nextPart >= m_parts.size();
}

qint64 PhraseStream::bytesAvailable() const
{
    // Counts the current word and what QIODevice has buffered, not the parts still to come, so 0
    // before the first read does not mean the end.
    return qint64(m_current.size() - m_position) * 2 + QIODevice::bytesAvailable();
}

QVector<qint16> PhraseStream::samplesOf(const SpokenPart &part) const
{
    switch (part.kind) {
    case SpokenPart::Kind::Recording:
        return m_recorded.samples(part.text);
    case SpokenPart::Kind::Pause:
        // Widened before multiplying to keep the product from overflowing an int; 350 ms at 22050
        // Hz gives 7717 zero samples.
        return QVector<qint16>(qsizetype(m_sampleRate) * part.pauseMs / 1000, 0);
    case SpokenPart::Kind::Synthetic:
        // Samples at another rate would sound at the wrong speed and pitch, so the part is left
        // silent instead.
        if (m_synthesizer.ready() && m_synthesizer.sampleRate() == m_sampleRate)
            return m_synthesizer.render(part.text);
        return {};
    }
    return {};
}

bool PhraseStream::advance()
{
    while (m_nextPart < m_parts.size()) {
        // A word is made whole when the stream reaches it, not the phrase: the word
        // after it is decoded or rendered only once this one has been heard.
        QList<QVector<qint16>> word{samplesOf(m_parts.at(m_nextPart))};
        // The index moves past a part as its joinsNext is tested: for "da4+ren2" it goes to 1,
        // adds ren2, then to 2 and stops. The bound covers a last part that claims to join.
        while (m_parts.at(m_nextPart++).joinsNext && m_nextPart < m_parts.size())
            word.append(samplesOf(m_parts.at(m_nextPart)));
        m_current = word.size() == 1 ? word.first() : joinSyllables(word, m_sampleRate);
        m_position = 0;
        if (!m_current.isEmpty())
            return true;
    }
    return false;
}

qint64 PhraseStream::readData(char *data, qint64 maxSize)
{
    qint64 written = 0;
    // Only whole samples are written: room for 5 bytes takes 4. One read may span several words.
    while (written + 2 <= maxSize) {
        if (m_position >= m_current.size() && !advance())
            break;
        const qsizetype count = std::min<qsizetype>(m_current.size() - m_position, (maxSize - written) / 2);
        for (qsizetype i = 0; i < count; ++i) {
            const double scaled = std::round(m_current.at(m_position + i) * m_gain);
            qToLittleEndian(qint16(std::clamp(scaled, -32768.0, 32767.0)), data + written + 2 * i);
        }
        m_position += count;
        written += 2 * count;
    }
    return written;
}
