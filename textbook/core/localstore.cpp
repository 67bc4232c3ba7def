/*
 * Converts between the sets and the text of the local file, and reads or writes that file through
 * AppDir.
 */
#include "localstore.h"

#include "appdir.h"

namespace {
const QString LineBreak = QStringLiteral("\r\n");
const QChar Separator = u'|';
} // namespace

namespace LocalStore {

QList<TextbookList> parse(const QString &text)
{
    QList<TextbookList> lists;
    for (const QString &line : text.split(LineBreak, Qt::SkipEmptyParts)) {
        // value() gives an empty string past the end, so a line with three pieces still makes a
        // set, with empty characters and words.
        const QStringList pieces = line.split(Separator);
        lists.append({pieces.value(0), pieces.value(1), pieces.value(2), pieces.value(3), pieces.value(4), QString()});
    }
    return lists;
}

QString format(const QList<TextbookList> &lists)
{
    QString text;
    for (const TextbookList &s : lists) {
        // Nothing is escaped here: a field must already be free of "|" and CR LF, as
        // Editor::setToSave leaves it, or parse would split it.
        text += QStringList{s.edition, s.grade, s.lesson, s.characters, s.words}.join(Separator);
        text += LineBreak;
    }
    return text;
}

QList<TextbookList> read(const AppDir &dir)
{
    return parse(dir.readTextFile(FileName));
}

bool write(const AppDir &dir, const QList<TextbookList> &lists)
{
    return dir.writeTextFile(FileName, format(lists));
}

} // namespace LocalStore
