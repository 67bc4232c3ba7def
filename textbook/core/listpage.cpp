#include "listpage.h"

namespace {
const QString IdMark = QStringLiteral("#ff88ff");
const QString FieldMark = QStringLiteral("ff99ff");

// The engine serialises text with these four references; the learner typed the
// characters themselves.
QString decodedText(QString text)
{
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The text between the first ">" and the first "<" after position x; empty when
// markup comes before the text.
QString cellAfter(const QString &markup, qsizetype x)
{
    const qsizetype open = markup.indexOf(u'>', x + 1);
    const qsizetype close = markup.indexOf(u'<', x + 1);
    if (open < 0 || close < 0 || close < open)
        return {};
    return decodedText(markup.mid(open + 1, close - open - 1));
}

qsizetype markAfter(const QString &markup, const QString &mark, qsizetype from)
{
    return markup.indexOf(mark, from, Qt::CaseInsensitive);
}
} // namespace

namespace ListPage {

bool isListPage(const QString &markup)
{
    return markup.contains(QStringLiteral("出版社"));
}

QList<TextbookList> parse(const QString &markup)
{
    QList<TextbookList> sets;
    if (!isListPage(markup))
        return sets;
    for (qsizetype p = markAfter(markup, IdMark, 0); p >= 0; p = markAfter(markup, IdMark, p + 1)) {
        QString fields[5];
        qsizetype q = p;
        for (QString &field : fields) {
            q = markAfter(markup, FieldMark, q + 1);
            if (q < 0)
                return sets;
            field = cellAfter(markup, q);
        }
        sets.append({fields[0], fields[1], fields[2], fields[3], fields[4], cellAfter(markup, p)});
    }
    return sets;
}

} // namespace ListPage
