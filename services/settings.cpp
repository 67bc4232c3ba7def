#include "settings.h"

#include "appdir.h"
#include "passwordhash.h"

#include <QSettings>
#include <QUrl>

namespace {
// A value without a scheme is a path relative to the program's folder.
QString resolveSite(const AppDir &dir, QString value)
{
    value = value.trimmed();
    while (value.endsWith(u'/'))
        value.chop(1);
    if (value.isEmpty() || value.contains(QStringLiteral("://")))
        return value;
    return QUrl::fromLocalFile(dir.filePath(value)).toString();
}
} // namespace

Settings Settings::Load(const AppDir &dir)
{
    QSettings ini(dir.filePath(FileName), QSettings::IniFormat);
    auto text = [&ini](const char *key) { return ini.value(QLatin1String(key)).toString().trimmed(); };
    Settings s;
    s.SearchHost = text("SearchHost");
    s.DictionaryHost = text("DictionaryHost");
    s.SearchPartnerTag = text("SearchPartnerTag");
    s.StartPage = resolveSite(dir, text("StartPage"));
    s.ResourcesSite = resolveSite(dir, text("ResourcesSite"));
    s.ListServer = text("ListServer");
    s.AdminPasswordHash = text("AdminPasswordHash");
    while (s.SearchHost.endsWith(u'/'))
        s.SearchHost.chop(1);
    while (s.DictionaryHost.endsWith(u'/'))
        s.DictionaryHost.chop(1);
    while (s.ListServer.endsWith(u'/'))
        s.ListServer.chop(1);
    return s;
}

bool Settings::AdminPasswordMatches(const QString &typed) const
{
    return PasswordHash::matches(AdminPasswordHash, typed);
}

QString Settings::HashPassword(const QString &password)
{
    return PasswordHash::make(password);
}
