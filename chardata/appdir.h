#pragma once

#include <QString>

// The folders the program reads and writes its data files in: the learner's own
// folder, where every file is written, and the folder of the shipped data. A build,
// a portable copy and the tests use one folder for both; DataLocations decides them
// for a running program.
class AppDir
{
public:
    explicit AppDir(QString path = {});
    AppDir(QString learnerPath, QString shippedPath);

    // The learner's folder: every file the program writes goes here.
    const QString &path() const { return m_path; }
    const QString &shippedPath() const { return m_shippedPath; }

    // The file the program reads under that name: the learner's own copy when there
    // is one, else the shipped one; a name in neither folder is the learner's to make.
    QString filePath(const QString &name) const;
    QString learnerFilePath(const QString &name) const;
    QString shippedFilePath(const QString &name) const;

    // The whole file decoded from GBK; empty when it is missing or unreadable.
    QString readTextFile(const QString &name) const;

    // Replaces the learner's file with text plus one CR LF, encoded in GBK. The bytes
    // go to a temporary file beside the target that is renamed over it only once
    // complete, so a crash or a full disk never leaves a half-written file. False on
    // failure, in which case the old file is untouched (writeFileAtomically).
    bool writeTextFile(const QString &name, const QString &text) const;

private:
    QString m_path;
    QString m_shippedPath;
};
