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
    auto text = [&lookup](const char *key) { return lookup.value(QLatin1String(key)).toString().trimmed(); };
    Settings s;
    s.searchHost = text("SearchHost");
    s.dictionaryHost = text("DictionaryHost");
    s.searchPartnerTag = text("SearchPartnerTag");
    s.startPage = resolveSite(dir, text("StartPage"));
    s.resourcesSite = resolveSite(dir, text("ResourcesSite"));
    s.listServer = text("ListServer");
    s.adminPasswordHash = text("AdminPasswordHash");
    s.showStrokeOrder = QVariant(text("Strokes/ShowStrokeOrder")).toBool();
    s.showWritingPad = QVariant(text("Strokes/ShowWritingPad")).toBool();
    s.sheetPaperSize = text("Sheets/PaperSize");
    const QString answerKey = text("Sheets/AnswerKey");
    s.sheetAnswerKey = answerKey.isEmpty() || QVariant(answerKey).toBool();
    s.recordedVoice = text("Speech/Voice").compare(QLatin1String("synthetic"), Qt::CaseInsensitive) != 0;
    bool volumeIsNumber = false;
    const int volume = text("Speech/Volume").toInt(&volumeIsNumber);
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

namespace {
// The text of an INI file with key in group set to value: on the key's own line
// (commented out or not) when the group has one, else at the end of the group, else
// in a new group at the end.
QString withValue(const QString &ini, const QString &group, const QString &key, const QString &value)
{
    const QString header = u'[' + group + u']';
    const QString entry = key + u'=' + value;
    QStringList lines = ini.split(u'\n');
    const bool general = group == QLatin1String("General");
    // Keys before the first group belong to [General].
    bool inGroup = general;
    qsizetype groupEnd = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == header;
            if (inGroup)
                groupEnd = i;
            continue;
        }
        if (!inGroup)
            continue;
        QString unCommented = line;
        while (unCommented.startsWith(u';'))
            unCommented = unCommented.mid(1).trimmed();
        const qsizetype equals = unCommented.indexOf(u'=');
        const QString name = unCommented.left(equals).trimmed();
        // A setting, taken in or commented out; a comment of words (the next
        // group's introduction, say) is no part of the group's settings.
        if (equals <= 0 || name.contains(u' '))
            continue;
        if (name == key) {
            lines[i] = entry;
            return lines.join(u'\n');
        }
        groupEnd = i;
    }
    if (groupEnd >= 0) {
        lines.insert(groupEnd + 1, entry);
    } else {
        if (!lines.last().isEmpty())
            lines.append(QString());
        lines.insert(lines.size() - 1, header);
        lines.insert(lines.size() - 1, entry);
    }
    return lines.join(u'\n');
}
} // namespace

bool Settings::remember(const AppDir &dir, const QString &key, const QString &value)
{
    if (!startOwnFile(dir))
        return false;
    const qsizetype slash = key.indexOf(u'/');
    const QString group = slash < 0 ? QStringLiteral("General") : key.left(slash);
    const QString name = key.mid(slash + 1);
    const QString path = dir.learnerFilePath(FileName);
    QFile file(path);
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    file.close();
    return writeFileAtomically(path, withValue(text, group, name, value).toUtf8());
}

bool Settings::remember(const AppDir &dir, const QString &key, bool value)
{
    return remember(dir, key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool Settings::adminPasswordMatches(const QString &typed) const
{
    return PasswordHash::matches(adminPasswordHash, typed);
}

QString Settings::hashPassword(const QString &password)
{
    return PasswordHash::make(password);
}
