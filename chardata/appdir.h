#pragma once

#include <QString>

// The folder beside the executable that holds every data file the program reads
// and writes. Tests point it at a temporary folder.
class AppDir
{
public:
    explicit AppDir(QString path = {});

    // The folder of the running executable.
    static AppDir ofExecutable();

    const QString &path() const { return m_path; }
    QString filePath(const QString &name) const;

    // The whole file decoded from GBK; empty when it is missing or unreadable.
    QString readTextFile(const QString &name) const;

    // Replaces the file with text plus one CR LF, encoded in GBK. The bytes go to a
    // temporary file beside the target that is renamed over it only once complete,
    // so a crash or a full disk never leaves a half-written file. False on failure,
    // in which case the old file is untouched.
    bool writeTextFile(const QString &name, const QString &text) const;

private:
    QString m_path;
};
