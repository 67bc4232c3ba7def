#pragma once

#include "appdir.h"

#include <QString>

// Where the program reads its shipped data and keeps the learner's files. A build or
// a portable copy keeps both beside the executable; an installed program reads its
// data from the installed share folder and writes only into the user's own data
// folder, never under the installation prefix.
struct DataLocations
{
    // The shipped data folder as seen from the executable's folder once installed.
    static const QString InstalledDataFromProgram;

    QString shippedData;
    QString learnerFiles;

    // The folders of a program started from executableFolder. The learner's files
    // stay beside it only when that folder holds the shipped data and can be written;
    // otherwise they go to userFolder.
    static DataLocations choose(const QString &executableFolder, bool executableFolderWritable,
                                const QString &userFolder);
    // The folders of the running program; its user folder is the application's
    // standard data location.
    static DataLocations ofRunningProgram();

    // Creates the learner's folder when it is missing. False when it cannot be made.
    bool createLearnerFolder() const;
    AppDir appDir() const { return AppDir(learnerFiles, shippedData); }
};
