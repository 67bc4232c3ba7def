/*
 * Fills a Settings from the ini files and starts the user's own file. load() reads each key
 * through SettingsLookup, then trims and normalises it, so the result is a plain copy that later
 * edits to the files do not change. Password hashing is left to PasswordHash.
 */
#include "settings.h"

#include "appdir.h"
#include "atomicfile.h"
#include "passwordhash.h"
#include "settingslookup.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {
// A value without a scheme is a path relative to the program's data folders.
QString resolveSite(const AppDir &dir, QString value)
{
    value = value.trimmed();
    while (value.endsWith(u'/'))
        value.chop(1);
    // An empty value returns here, before filePath could turn it into the URL of a folder.
    if (value.isEmpty() || value.contains(QStringLiteral("://")))
        return value;
    return QUrl::fromLocalFile(dir.filePath(value)).toString();
}
} // namespace

Settings Settings::load(const AppDir &dir)
{
    const SettingsLookup lookup(dir);
    // A key found in neither file gives an empty string, which the conversions below turn into a
    // default.
    auto text = [&lookup](const char *key) { return lookup.value(QLatin1String(key)).toString().trimmed(); };
    Settings s;
    s.searchHost = text("SearchHost");
    s.dictionaryHost = text("DictionaryHost");
    s.searchPartnerTag = text("SearchPartnerTag");
    s.startPage = resolveSite(dir, text("StartPage"));
    s.resourcesSite = resolveSite(dir, text("ResourcesSite"));
    s.listServer = text("ListServer");
    s.adminPasswordHash = text("AdminPasswordHash");
    // Text converts to false when it is empty, "0" or "false" in either letter case, and to true
    // otherwise.
    s.showStrokeOrder = QVariant(text("Strokes/ShowStrokeOrder")).toBool();
    s.showWritingPad = QVariant(text("Strokes/ShowWritingPad")).toBool();
    s.sheetPaperSize = text("Sheets/PaperSize");
    // Anything but "synthetic", a missing key included, selects the recorded voice.
    s.recordedVoice = text("Speech/Voice").compare(QLatin1String("synthetic"), Qt::CaseInsensitive) != 0;
    bool volumeIsNumber = false;
    const int volume = text("Speech/Volume").toInt(&volumeIsNumber);
    // "150" becomes 100 and "-5" becomes 0; "loud" or an empty value is no number and gives 100.
    s.speechVolume = volumeIsNumber ? std::clamp(volume, 0, 100) : 100;
    while (s.searchHost.endsWith(u'/'))
        s.searchHost.chop(1);
    while (s.dictionaryHost.endsWith(u'/'))
        s.dictionaryHost.chop(1);
    while (s.listServer.endsWith(u'/'))
        s.listServer.chop(1);
    return s;
}

bool Settings::startOwnFile(const AppDir &dir)
{
    const QString ownPath = dir.learnerFilePath(FileName);
    // Equal paths mean one shared file, which must not be commented out; an existing own file
    // keeps the user's edits.
    if (ownPath == dir.shippedFilePath(FileName) || QFile::exists(ownPath))
        return true;
    // With no readable default there is nothing to copy, and that does not count as a failure.
    QFile shipped(dir.shippedFilePath(FileName));
    if (!shipped.open(QIODevice::ReadOnly))
        return true;
    // Every setting is commented out, so the shipped default still decides it until
    // the user takes the line in: a later version's new default then reaches them.
    QString text = QString::fromUtf8(shipped.readAll());
    // The lookahead matches the empty spot before a letter at the start of a line, so "Volume=80"
    // becomes ";Volume=80" while "[Speech]" and lines already starting with ";" stay as they are.
    text.replace(QRegularExpression(QStringLiteral("^(?=[A-Za-z])"), QRegularExpression::MultilineOption),
                 QStringLiteral(";"));
    text.prepend(QStringLiteral("; The settings of this user. A line taken in (without its ';') overrides the\n"
                                "; installed default in %1.\n")
                     .arg(dir.shippedFilePath(FileName)));
    return writeFileAtomically(ownPath, text.toUtf8());
}

bool Settings::adminPasswordMatches(const QString &typed) const
{
    return PasswordHash::matches(adminPasswordHash, typed);
}

QString Settings::hashPassword(const QString &password)
{
    return PasswordHash::make(password);
}
