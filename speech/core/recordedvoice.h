#pragma once

#include <QFile>
#include <QString>
#include <QVector>

// The recorded syllables shipped as voice.dat, one clip per reading ("lü4", "de5"),
// all normalised to the synthetic voice's loudness. The file is memory-mapped, not
// read: only the clips spoken ever come into memory. A missing or damaged file gives
// an empty voice, and the synthetic voice speaks instead.
//
// Layout (little-endian): "QJVOICE1", sample rate and count (u32 each), count index
// entries of 16 bytes sorted by key (the reading in 7 ASCII bytes with v for ü,
// zero-padded; the voice it was taken from, u8; the clip's offset from the start of
// the file and its sample count, u32 each), then the clips in IMA ADPCM.
class RecordedVoice
{
public:
    static inline const QString FileName = QStringLiteral("voice.dat");

    RecordedVoice() = default;
    explicit RecordedVoice(const QString &path);
    RecordedVoice(const RecordedVoice &) = delete;
    RecordedVoice &operator=(const RecordedVoice &) = delete;

    bool isEmpty() const { return m_count == 0; }
    int sampleRate() const { return m_sampleRate; }
    int count() const { return m_count; }
    // The reading of entry i in index order, tone digit kept and ü spelt ü.
    QString readingAt(int i) const;
    // The number of the recorded voice entry i was taken from.
    int performerAt(int i) const;

    bool contains(const QString &reading) const { return find(reading) >= 0; }
    // Mono 16-bit samples at sampleRate(); empty when there is no such recording.
    QVector<qint16> samples(const QString &reading) const;

private:
    int find(const QString &reading) const;
    const uchar *entry(int i) const;

    QFile m_file;
    const uchar *m_data = nullptr;
    int m_count = 0;
    int m_sampleRate = 0;
};
