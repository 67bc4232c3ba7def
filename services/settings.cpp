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

Settings Settings::load(const AppDir &dir)
{
    QSettings ini(dir.filePath(FileName), QSettings::IniFormat);
    auto text = [&ini](const char *key) { return ini.value(QLatin1String(key)).toString().trimmed(); };
    Settings s;
    s.searchHost = text("SearchHost");
    s.dictionaryHost = text("DictionaryHost");
    s.searchPartnerTag = text("SearchPartnerTag");
    s.startPage = resolveSite(dir, text("StartPage"));
    s.resourcesSite = resolveSite(dir, text("ResourcesSite"));
    s.listServer = text("ListServer");
    s.adminPasswordHash = text("AdminPasswordHash");
    while (s.searchHost.endsWith(u'/'))
        s.searchHost.chop(1);
    while (s.dictionaryHost.endsWith(u'/'))
        s.dictionaryHost.chop(1);
    while (s.listServer.endsWith(u'/'))
        s.listServer.chop(1);
    return s;
}

bool Settings::adminPasswordMatches(const QString &typed) const
{
    return PasswordHash::matches(adminPasswordHash, typed);
}

QString Settings::hashPassword(const QString &password)
{
    return PasswordHash::make(password);
}
