#pragma once

#include "reviewrecord.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

class CharacterInventory;

// The review log beside the record: an append-only UTF-8 text file, one
// ReviewRecord a line, oldest first. 记录.txt keeps its own meaning; the log adds
// the history it cannot hold.
//
// Every append is flushed and synced to disk before it returns, so a crash or a
// killed program loses at most the line being written. That line may be left torn
// (no line feed); reading skips it, and the next append cuts it off before writing,
// so it never glues onto a new line. Earlier bytes are never rewritten.
class ReviewLog
{
public:
    static inline const QString FileName = QStringLiteral("复习日志.txt");

    struct Contents
    {
        QList<ReviewRecord> records;
        int skippedLines = 0; // every line left out of records
    };

    explicit ReviewLog(QString filePath);

    const QString &filePath() const { return m_path; }

    // Appends the record and syncs it to disk. False when the file cannot be
    // written or the record would not read back; what was there before is
    // untouched either way.
    bool append(const ReviewRecord &record);

    // Every record the schedule can trust, in file order; a missing file is an
    // empty log. A line is left out, with a warning in the "qingjian.review"
    // logging category that names it and says why, when it is not a record (a torn
    // last line included), when it is dated after `now` (written while the clock
    // ran ahead: applied, it would hide its character until then), or when its
    // number does not name its character in the inventory (a hand-edited or
    // foreign line: applied, it would move another character's schedule). A UTF-8
    // byte-order mark, which some editors put at the start, is passed over.
    Contents read(const CharacterInventory &inventory, const QDateTime &now) const;

private:
    bool openForAppend();

    QString m_path;
    QFile m_file;
};
