#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes. They go to a temporary file beside it that
// is renamed over it only once complete, so a crash or a full disk never leaves a
// half-written file. False on failure, in which case the old file is untouched
// and error, when given, says why (the system's words, "Permission denied").
// Every file the program writes goes through here.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);
