#include "reviewlog.h"

#include "characterinventory.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(reviewLogCategory, "qingjian.review")

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// Makes the file's directory entry durable once a new log is created.
void syncDirectory(const QString &dirPath)
{
    const int fd = ::open(QFile::encodeName(dirPath).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The length of the file up to and including its last line feed, or -1 on a read error.
qint64 completeLength(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qint64 end = file.size();
    constexpr qint64 Chunk = 4096;
    while (end > 0) {
        const qint64 from = std::max<qint64>(0, end - Chunk);
        if (!file.seek(from))
            return -1;
        const QByteArray tail = file.read(end - from);
        if (tail.size() != end - from)
            return -1;
        const qsizetype feed = tail.lastIndexOf('\n');
        if (feed >= 0)
            return from + feed + 1;
        end = from;
    }
    return 0;
}

// Why a line is left out, for the developer reading the program's log.
void warnSkipped(const QString &path, int lineNumber, const QString &reason)
{
    qCWarning(reviewLogCategory, "review log %s, line %d skipped: %s", qPrintable(path), lineNumber,
              qPrintable(reason));
}

ReviewLog::Contents parse(QByteArrayView bytes, const QString &path, const CharacterInventory &inventory,
                          const QDateTime &now)
{
    ReviewLog::Contents contents;
    contents.records.reserve(bytes.size() / 40);
    const auto skip = [&](int lineNumber, const QString &reason) {
        ++contents.skippedLines;
        warnSkipped(path, lineNumber, reason);
    };
    qsizetype start = bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    for (int lineNumber = 1; start < bytes.size(); ++lineNumber) {
        const qsizetype feed = bytes.indexOf('\n', start);
        if (feed < 0) {
            skip(lineNumber, QStringLiteral("cut off before its line feed"));
            break;
        }
        QByteArrayView line = bytes.sliced(start, feed - start);
        start = feed + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        auto record = ReviewRecord::fromLine(line);
        if (!record)
            skip(lineNumber, QStringLiteral("not a review record"));
        else if (record->time > now)
            skip(lineNumber,
                 QStringLiteral("dated %1, after now (%2)")
                     .arg(record->time.toString(Qt::ISODate), now.toString(Qt::ISODate)));
        else if (!record->namesItsCharacter(inventory))
            skip(lineNumber,
                 QStringLiteral("number %1 is %2 in the character list, not %3")
                     .arg(record->number)
                     .arg(inventory.character(record->number), record->character));
        else
            contents.records.append(std::move(*record));
    }
    return contents;
}
} // namespace

ReviewLog::ReviewLog(QString filePath)
    : m_path(std::move(filePath))
{ }

bool ReviewLog::openForAppend()
{
    const QFileInfo info(m_path);
    const bool existed = info.exists();
    if (existed) {
        const qint64 complete = completeLength(m_path);
        if (complete < 0)
            return false;
        if (complete < info.size() && !QFile::resize(m_path, complete))
            return false;
    }
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    if (!existed)
        syncDirectory(info.absolutePath());
    return true;
}

bool ReviewLog::append(const ReviewRecord &record)
{
    // A record that would not read back (no single character, a tab inside it) is
    // refused rather than written as a line every later read would skip.
    const QByteArray line = record.toLine() + '\n';
    if (!ReviewRecord::fromLine(QByteArrayView(line).chopped(1)) || (!m_file.isOpen() && !openForAppend()))
        return false;
    const bool written = m_file.write(line) == line.size() && m_file.flush() && ::fsync(m_file.handle()) == 0;
    // After a failure the tail may be torn: reopening cuts it off before the next line.
    if (!written)
        m_file.close();
    return written;
}

ReviewLog::Contents ReviewLog::read(const CharacterInventory &inventory, const QDateTime &now) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll(), m_path, inventory, now);
}
