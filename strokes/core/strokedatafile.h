#pragma once

#include "characterstrokes.h"

#include <QFile>
#include <QString>

#include <optional>
#include <set>
#include <utility>

// The shipped stroke data (strokes.dat beside the program): an index by code
// point and one compressed record per character, so a character is read without
// touching the others. The file is opened and mapped on the first look-up, so
// readers share one read-only copy that costs nothing until used; a missing or
// damaged file makes every look-up come back empty, which callers show as "no
// data". tools/datagen/95_strokes.py writes the file and describes its layout.
class StrokeDataFile
{
public:
    static QString fileName() { return QStringLiteral("strokes.dat"); }

    // What is wrong with the file, said once where the learner can find it (the
    // about window) instead of at every character that has no strokes.
    struct Status
    {
        enum class Problem {
            None,
            Missing, // no file, or it cannot be opened
            NotStrokeData, // another kind of file, or its header is damaged
            Truncated, // the file ends before the records its index lists
            BadRecords, // some records cannot be read
        };
        Problem problem = Problem::None;
        QString unreadable; // the characters known to have no readable record, in code point order
    };

    explicit StrokeDataFile(QString path);
    StrokeDataFile(const StrokeDataFile &) = delete;
    StrokeDataFile &operator=(const StrokeDataFile &) = delete;

    // False when the file is missing or not a stroke data file.
    bool isAvailable() const;
    int characterCount() const;
    // Every character of the file, in code point order.
    QString characters() const;
    std::optional<CharacterStrokes> load(const QString &character) const;
    QString path() const { return m_file.fileName(); }
    // What is wrong so far. The file and its index are checked whole (records the
    // index places past the end of the file are cut off); a damaged record shows
    // once a look-up has met it, since reading every record would take seconds.
    Status status() const;

private:
    std::optional<CharacterStrokes> find(const QString &character) const;
    bool open() const;
    char32_t codeAt(quint32 entry) const;
    bool recordCutOff(quint32 entry) const;
    std::optional<CharacterStrokes> recordAt(quint32 entry) const;

    // Opening on the first look-up and what the look-ups find wrong change nothing
    // a reader sees of the data.
    mutable QFile m_file;
    mutable bool m_tried = false;
    mutable const uchar *m_data = nullptr;
    mutable qint64 m_size = 0;
    mutable quint32 m_count = 0;
    mutable Status::Problem m_openProblem = Status::Problem::None;
    mutable std::optional<std::set<char32_t>> m_cutOff; // found by the first status()
    mutable std::set<char32_t> m_damaged; // met by load()
    // The last look-up and what it found: a dictated character is loaded for the
    // writing pad and again for the stroke order at its reveal.
    mutable std::optional<std::pair<QString, std::optional<CharacterStrokes>>> m_last;
};
