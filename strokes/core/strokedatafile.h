#pragma once

#include "characterstrokes.h"

#include <QFile>
#include <QString>

#include <optional>

// The shipped stroke data (strokes.dat beside the program): an index by code
// point and one compressed record per character, so a character is read without
// touching the others. The file is opened and mapped on the first look-up, so
// readers share one read-only copy that costs nothing until used; a missing or
// damaged file makes every look-up come back empty, which callers show as "no
// data". tools/datagen/95_strokes.py writes the file and describes
// its layout.
class StrokeDataFile
{
public:
    static QString fileName() { return QStringLiteral("strokes.dat"); }

    explicit StrokeDataFile(QString path);
    StrokeDataFile(const StrokeDataFile &) = delete;
    StrokeDataFile &operator=(const StrokeDataFile &) = delete;

    // False when the file is missing or not a stroke data file.
    bool isAvailable() const;
    int characterCount() const;
    // Every character of the file, in code point order.
    QString characters() const;
    std::optional<CharacterStrokes> load(const QString &character) const;

private:
    bool open() const;

    // Opening on the first look-up changes nothing a reader sees.
    mutable QFile m_file;
    mutable bool m_tried = false;
    mutable const uchar *m_data = nullptr;
    mutable qint64 m_size = 0;
    mutable quint32 m_count = 0;
};
