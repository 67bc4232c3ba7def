/*
 * Opens both ini files and asks the user's own one first.
 */
#include "settingslookup.h"

#include "appdir.h"
#include "settings.h"

SettingsLookup::SettingsLookup(const AppDir &dir)
    : m_shipped(dir.shippedFilePath(Settings::FileName), QSettings::IniFormat)
    , m_own(dir.learnerFilePath(Settings::FileName), QSettings::IniFormat)
{ }

QVariant SettingsLookup::value(const QString &key) const
{
    // Presence decides, not content: a key the user left empty still hides the shipped value.
    return m_own.contains(key) ? m_own.value(key) : m_shipped.value(key);
}
