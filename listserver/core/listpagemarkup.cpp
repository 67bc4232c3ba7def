#include "listpagemarkup.h"

namespace {
const QByteArray Head = QByteArrayLiteral(
    "<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
    "<meta name=\"viewport\" content=\"width=device-width\">");

void appendCell(QByteArray &page, const char *startTag, const QString &value)
{
    page += startTag;
    page += ListPageMarkup::escaped(value).toUtf8();
    page += "</td>";
}
} // namespace

namespace ListPageMarkup {

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

QByteArray page(const QList<SharedSet> &sets)
{
    QByteArray page;
    page.reserve(1024 + sets.size() * 256);
    page += Head;
    page += "<title>共享课文</title></head><body>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
            "<tr><th>编号</th><th>出版社</th><th>年级</th><th>课文名字</th><th>字</th><th>词</th></tr>\n";
    for (const SharedSet &set : sets) {
        page += "<tr><td style=\"color:#ff88ff\">";
        page += QByteArray::number(set.id);
        page += "</td>";
        for (const QString *value : {&set.chubanshe, &set.nianji, &set.mingzi, &set.zi, &set.ci})
            appendCell(page, "<td style=\"color:#ff99ff\">", *value);
        page += "</tr>\n";
    }
    page += "</table>\n</body></html>\n";
    return page;
}

QByteArray message(const QString &text)
{
    return Head + "<title>" + escaped(text).toUtf8() + "</title></head><body><p>" + escaped(text).toUtf8()
        + "</p></body></html>\n";
}

} // namespace ListPageMarkup
