#include "datalocations.h"

#include "characterinventory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// From GNUInstallDirs at configure time, so any prefix and layout works.
const QString DataLocations::InstalledDataFromProgram = QStringLiteral(QJ_INSTALLED_DATA_FROM_PROGRAM);

namespace {
// The frequency list is the one file every part of the program needs.
bool holdsShippedData(const QString &folder)
{
    return QFileInfo::exists(QDir(folder).filePath(CharacterInventory::FileName));
}
} // namespace

DataLocations DataLocations::choose(const QString &executableFolder, bool executableFolderWritable,
                                    const QString &userFolder)
{
    const QString installed = QDir::cleanPath(QDir(executableFolder).filePath(InstalledDataFromProgram));
    if (holdsShippedData(executableFolder))
        return {executableFolder, executableFolderWritable ? executableFolder : userFolder};
    // A program whose data is missing everywhere still starts, with empty lists.
    return {holdsShippedData(installed) ? installed : executableFolder, userFolder};
}

DataLocations DataLocations::ofRunningProgram()
{
    const QString folder = QCoreApplication::applicationDirPath();
    return choose(folder, QFileInfo(folder).isWritable(),
                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool DataLocations::createLearnerFolder() const
{
    return QDir().mkpath(learnerFiles);
}
