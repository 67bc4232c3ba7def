#include "strokedatafile.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace {

constexpr char Magic[] = "QJSTRK01";
constexpr qint64 MagicSize = 8;
constexpr qint64 HeaderSize = MagicSize + 4;
constexpr qint64 IndexEntrySize = 12;

quint32 readU32(const uchar *at)
{
    return qFromLittleEndian<quint32>(at);
}

} // namespace

StrokeDataFile::StrokeDataFile(QString path)
    : m_file(std::move(path))
{
}

bool StrokeDataFile::open() const
{
    if (m_tried)
        return m_data != nullptr;
    m_tried = true;
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = m_file.size();
    uchar *data = size >= HeaderSize ? m_file.map(0, size) : nullptr;
    if (!data || memcmp(data, Magic, MagicSize) != 0)
        return false;
    const quint32 count = readU32(data + MagicSize);
    if (HeaderSize + qint64(count) * IndexEntrySize > size)
        return false;
    m_data = data;
    m_size = size;
    m_count = count;
    return true;
}

bool StrokeDataFile::isAvailable() const
{
    return open();
}

int StrokeDataFile::characterCount() const
{
    return open() ? int(m_count) : 0;
}

QString StrokeDataFile::characters() const
{
    QString result;
    if (!open())
        return result;
    for (quint32 i = 0; i < m_count; ++i) {
        const char32_t code = readU32(m_data + HeaderSize + i * IndexEntrySize);
        result += QString::fromUcs4(&code, 1);
    }
    return result;
}

std::optional<CharacterStrokes> StrokeDataFile::load(const QString &character) const
{
    const QList<uint> codes = character.toUcs4();
    if (codes.size() != 1 || !open())
        return std::nullopt;
    const uchar *index = m_data + HeaderSize;
    quint32 low = 0;
    quint32 high = m_count;
    while (low < high) {
        const quint32 middle = low + (high - low) / 2;
        const quint32 code = readU32(index + middle * IndexEntrySize);
        if (code == codes.front()) {
            const quint32 offset = readU32(index + middle * IndexEntrySize + 4);
            const quint32 size = readU32(index + middle * IndexEntrySize + 8);
            if (qint64(offset) + size > m_size)
                return std::nullopt;
            const QByteArray text = qUncompress(m_data + offset, qsizetype(size));
            CharacterStrokes strokes = parseStrokeRecord(character, QString::fromUtf8(text));
            if (strokes.strokes.isEmpty())
                return std::nullopt;
            return strokes;
        }
        if (code < codes.front())
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}
