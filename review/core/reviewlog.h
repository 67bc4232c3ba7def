#pragma once

#include "reviewrecord.h"

#include <QFile>
#include <QList>
#include <QString>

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
        int skippedLines = 0; // malformed lines and a torn last line
    };

    explicit ReviewLog(QString filePath);

    const QString &filePath() const { return m_path; }

    // Appends the record and syncs it to disk. False when the file cannot be
    // written or the record would not read back; what was there before is
    // untouched either way.
    bool append(const ReviewRecord &record);

    // Every well-formed record in file order; a missing file is an empty log.
    Contents read() const;

private:
    bool openForAppend();

    QString m_path;
    QFile m_file;
};
