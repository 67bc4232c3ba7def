#include "localstore.h"

#include "appdir.h"

namespace {
const QString LineBreak = QStringLiteral("\r\n");
const QChar Separator = u'|';
} // namespace

namespace LocalStore {

QList<TextbookList> Parse(const QString &text)
{
    QList<TextbookList> lists;
    for (const QString &line : text.split(LineBreak, Qt::SkipEmptyParts)) {
        const QStringList pieces = line.split(Separator);
        lists.append({pieces.value(0), pieces.value(1), pieces.value(2), pieces.value(3),
                      pieces.value(4), QString()});
    }
    return lists;
}

QString Format(const QList<TextbookList> &lists)
{
    QString text;
    for (const TextbookList &s : lists) {
        text += QStringList{s.chubanshe, s.nianji, s.mingzi, s.zi, s.ci}.join(Separator);
        text += LineBreak;
    }
    return text;
}

QList<TextbookList> Read(const AppDir &dir)
{
    return Parse(dir.ReadTextFile(FileName));
}

bool Write(const AppDir &dir, const QList<TextbookList> &lists)
{
    return dir.WriteTextFile(FileName, Format(lists));
}

} // namespace LocalStore
