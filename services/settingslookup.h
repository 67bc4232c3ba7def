#pragma once

#include <QSettings>
#include <QVariant>

class AppDir;

// Reads qingjian.ini as every part of the program must: a key the user's own file
// sets (a line taken in, without its ';') wins, any other comes from the installed
// default beside the program.
class SettingsLookup
{
public:
    explicit SettingsLookup(const AppDir &dir);

    // "Group/Key" for a key outside [General].
    QVariant value(const QString &key) const;

private:
    QSettings m_shipped;
    QSettings m_own;
};
