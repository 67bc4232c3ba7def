#pragma once

#include "textbooklist.h"

#include <QList>
#include <QString>

class AppDir;

// The learner's own sets in "自定义.txt": one set per line, its five fields joined by
// "|" (edition|grade|lesson|characters|words), CR LF after every line and once more at the
// end. The server's id is not kept.
namespace LocalStore {
inline const QString FileName = QStringLiteral("自定义.txt");

// Empty lines are skipped; missing pieces leave their fields empty and pieces after
// the fifth are ignored.
QList<TextbookList> parse(const QString &text);
// The file's text without the final CR LF that AppDir::writeTextFile adds.
QString format(const QList<TextbookList> &lists);

// A missing or unreadable file gives no sets.
QList<TextbookList> read(const AppDir &dir);
// Replaces the file atomically; false when it could not be written (the old file
// is then untouched).
bool write(const AppDir &dir, const QList<TextbookList> &lists);
} // namespace LocalStore
