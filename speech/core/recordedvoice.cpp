/*
 * Maps the voice file, checks its header and whole index once in the constructor, then answers
 * lookups by binary search in the mapping itself. The members that describe the voice are set only
 * after every check has passed, so a rejected file stays an empty voice and later reads need no
 * checks of their own. The methods that take an index rely on it being from 0 to count() - 1.
 */
#include "recordedvoice.h"

#include "imaadpcm.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr char Magic[] = "QJVOICE1";
constexpr qint64 MagicSize = 8;
constexpr qint64 HeaderSize = MagicSize + 8;
constexpr qint64 EntrySize = 16;
constexpr int KeySize = 7;

quint32 u32At(const uchar *p)
{
    return qFromLittleEndian<quint32>(p);
}

QByteArray keyOf(const QString &reading)
{
    return QString(reading).replace(u'ü', u'v').toLatin1();
}
} // namespace

RecordedVoice::RecordedVoice(const QString &path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly) || m_file.size() < HeaderSize)
        return;
    const uchar *data = m_file.map(0, m_file.size());
    if (!data || std::memcmp(data, Magic, MagicSize) != 0)
        return;
    const qint64 size = m_file.size();
    const quint32 rate = u32At(data + MagicSize);
    const quint32 count = u32At(data + MagicSize + 4);
    // Dividing the space left, instead of multiplying count, cannot overflow: a 100-byte file has
    // room for (100 - 16) / 16 = 5 entries.
    if (rate == 0 || rate > 192000 || count > quint32((size - HeaderSize) / EntrySize))
        return;
    // Every clip must lie inside the file and the keys must be sorted, or the file is
    // taken as damaged as a whole: a lookup never reads outside the mapping.
    const uchar *index = data + HeaderSize;
    for (quint32 i = 0; i < count; ++i) {
        const uchar *e = index + i * EntrySize;
        const qint64 offset = u32At(e + 8);
        // Two samples share a byte, rounded up: 5 samples take 3 bytes.
        const qint64 bytes = (qint64(u32At(e + 12)) + 1) / 2;
        if (offset < HeaderSize + qint64(count) * EntrySize || offset + bytes > size)
            return;
        // Equal keys are refused too; find relies on strictly rising order.
        if (i > 0 && std::memcmp(e - EntrySize, e, KeySize) >= 0)
            return;
    }
    m_data = data;
    m_sampleRate = int(rate);
    m_count = int(count);
}

const uchar *RecordedVoice::entry(int i) const
{
    return m_data + HeaderSize + qint64(i) * EntrySize;
}

QString RecordedVoice::readingAt(int i) const
{
    const char *key = reinterpret_cast<const char *>(entry(i));
    // A key of full length, such as "zhuang4", has no terminating zero, so the length is bounded.
    return QString::fromLatin1(key, qsizetype(strnlen(key, KeySize))).replace(u'v', u'ü');
}

int RecordedVoice::performerAt(int i) const
{
    return entry(i)[KeySize];
}

int RecordedVoice::find(const QString &reading) const
{
    const QByteArray key = keyOf(reading);
    if (key.isEmpty() || key.size() > KeySize)
        return -1;
    // Padded with zeros like the stored keys, so that all 7 bytes can be compared. The length
    // check above keeps the copy inside the buffer.
    char padded[KeySize] = {};
    std::memcpy(padded, key.constData(), size_t(key.size()));
    int low = 0;
    int high = m_count;
    while (low < high) {
        const int middle = (low + high) / 2;
        const int order = std::memcmp(entry(middle), padded, KeySize);
        if (order == 0)
            return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return -1;
}

QVector<qint16> RecordedVoice::samples(const QString &reading) const
{
    const int i = find(reading);
    if (i < 0)
        return {};
    const uchar *e = entry(i);
    return decodeImaAdpcm(m_data + u32At(e + 8), u32At(e + 12));
}
