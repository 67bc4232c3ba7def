/*
 * Maps the stroke file into memory once and finds characters in it by binary search over a sorted
 * index. The methods that need the data go through open(), which sets the mapping, size and count
 * that the private entry readers rely on. Look-ups also leave behind what they learn, the last
 * result and the damaged characters, which status() merges with its own scan of the index. The
 * const methods therefore write shared mutable fields, and concurrent calls need locking by the
 * caller.
 */
#include "strokedatafile.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace {

constexpr char Magic[] = "QJSTRK01";
// Leaves out the terminating null of the literal. A little-endian 32-bit entry count follows these
// bytes.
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
{ }

bool StrokeDataFile::open() const
{
    if (m_tried)
        return m_data != nullptr;
    // Set before the attempt, so a failure is remembered too and the file is not tried again.
    m_tried = true;
    using Problem = Status::Problem;
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_openProblem = Problem::Missing;
        return false;
    }
    const qint64 size = m_file.size();
    // Mapped only if a whole header fits, which keeps the comparison and the count read below
    // inside the mapping.
    uchar *data = size >= HeaderSize ? m_file.map(0, size) : nullptr;
    if (!data || memcmp(data, Magic, MagicSize) != 0) {
        m_openProblem = size < HeaderSize ? Problem::Truncated : Problem::NotStrokeData;
        return false;
    }
    const quint32 count = readU32(data + MagicSize);
    // Widened to 64 bits before multiplying, so a huge count cannot wrap round and pass. A count
    // of 1000 needs 12012 bytes.
    if (HeaderSize + qint64(count) * IndexEntrySize > size) {
        m_openProblem = Problem::Truncated;
        return false;
    }
    m_data = data;
    m_size = size;
    m_count = count;
    return true;
}

// Like the other entry readers, needs a successful open() and an entry below m_count.
char32_t StrokeDataFile::codeAt(quint32 entry) const
{
    return readU32(m_data + HeaderSize + entry * IndexEntrySize);
}

bool StrokeDataFile::recordCutOff(quint32 entry) const
{
    const uchar *at = m_data + HeaderSize + entry * IndexEntrySize;
    // An entry holds code, offset and length, 4 bytes each. The sum is taken in 64 bits, since two
    // large 32-bit values could wrap to a small one.
    return qint64(readU32(at + 4)) + readU32(at + 8) > m_size;
}

std::optional<CharacterStrokes> StrokeDataFile::recordAt(quint32 entry) const
{
    if (recordCutOff(entry))
        return std::nullopt;
    const uchar *at = m_data + HeaderSize + entry * IndexEntrySize;
    const QByteArray text = qUncompress(m_data + readU32(at + 4), qsizetype(readU32(at + 8)));
    const char32_t code = codeAt(entry);
    CharacterStrokes strokes = parseStrokeRecord(QString::fromUcs4(&code, 1), QString::fromUtf8(text));
    if (strokes.strokes.isEmpty())
        return std::nullopt;
    return strokes;
}

StrokeDataFile::Status StrokeDataFile::status() const
{
    Status status;
    if (!open()) {
        status.problem = m_openProblem;
        return status;
    }
    // The index does not change after opening, so it is scanned once. Damaged records can grow
    // with later look-ups and are merged afresh on each call.
    if (!m_cutOff) {
        m_cutOff.emplace();
        for (quint32 entry = 0; entry < m_count; ++entry) {
            if (recordCutOff(entry))
                m_cutOff->insert(codeAt(entry));
        }
    }
    std::set<char32_t> unreadable = *m_cutOff;
    unreadable.insert(m_damaged.begin(), m_damaged.end());
    for (const char32_t code : unreadable)
        status.unreadable += QString::fromUcs4(&code, 1);
    status.problem = !m_cutOff->empty() ? Status::Problem::Truncated
        : !m_damaged.empty()            ? Status::Problem::BadRecords
                                        : Status::Problem::None;
    return status;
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
        const char32_t code = codeAt(i);
        result += QString::fromUcs4(&code, 1);
    }
    return result;
}

std::optional<CharacterStrokes> StrokeDataFile::load(const QString &character) const
{
    // Failed look-ups are kept as well, so asking again for a character without strokes does not
    // repeat the search.
    if (!m_last || m_last->first != character)
        m_last = {character, find(character)};
    return m_last->second;
}

std::optional<CharacterStrokes> StrokeDataFile::find(const QString &character) const
{
    const QList<uint> codes = character.toUcs4();
    // Exactly one code point is accepted; a surrogate pair counts as one.
    if (codes.size() != 1 || !open())
        return std::nullopt;
    quint32 low = 0;
    quint32 high = m_count;
    // The candidates are the entries from low up to but not including high, which requires the
    // index to ascend by code.
    while (low < high) {
        const quint32 middle = low + (high - low) / 2;
        const char32_t code = codeAt(middle);
        if (code == codes.front()) {
            std::optional<CharacterStrokes> strokes = recordAt(middle);
            // Cut-off records are left to the scan in status(), which reports them as truncation
            // rather than damage.
            if (!strokes && !recordCutOff(middle))
                m_damaged.insert(code);
            return strokes;
        }
        if (code < codes.front())
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}
