#include "listpagemarkup.h"

#include "sharedlistprotocol.h"

namespace {
const QByteArray Head = QByteArrayLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
                                          "<meta name=\"viewport\" content=\"width=device-width\">");

// Escapes the UTF-8 bytes directly: "&", "<" and ">" never occur inside a multi-byte
// sequence, and most values hold none of them.
void appendEscaped(QByteArray &page, const QByteArray &utf8)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const char *reference = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : nullptr;
        if (!reference)
            continue;
        page.append(utf8.constData() + from, i - from);
        page.append(reference);
        from = i + 1;
    }
    page.append(utf8.constData() + from, utf8.size() - from);
}

void appendCell(QByteArray &page, const QByteArray &startTag, const QString &value)
{
    page += startTag;
    appendEscaped(page, value.toUtf8());
    page += "</td>";
}
} // namespace

namespace ListPageMarkup {

QByteArray page(const QList<SharedSet> &sets)
{
    QByteArray page;
    page.reserve(1024 + sets.size() * 256);
    page += Head;
    page += "<title>共享课文</title></head><body>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
            "<tr><th>编号</th><th>"
        + SharedListProtocol::ListPageMark.toUtf8()
        + "</th><th>年级</th><th>课文名字</th><th>字</th><th>词</th></tr>\n";
    const QByteArray idCell = "<tr><td style=\"color:" + SharedListProtocol::IdColour.toLatin1() + "\">";
    const QByteArray fieldCell = "<td style=\"color:" + SharedListProtocol::FieldColour.toLatin1() + "\">";
    for (const SharedSet &set : sets) {
        page += idCell;
        page += QByteArray::number(set.id);
        page += "</td>";
        for (const QString *value : {&set.edition, &set.grade, &set.lesson, &set.characters, &set.words})
            appendCell(page, fieldCell, *value);
        page += "</tr>\n";
    }
    page += "</table>\n</body></html>\n";
    return page;
}

QByteArray message(const QString &text)
{
    QByteArray escapedText;
    appendEscaped(escapedText, text.toUtf8());
    return Head + "<title>" + escapedText + "</title></head><body><p>" + escapedText + "</p></body></html>\n";
}

} // namespace ListPageMarkup
