#include "lookupurls.h"

#include "settings.h"

namespace {
void appendByte(QString &out, unsigned byte)
{
    static const char hex[] = "0123456789ABCDEF";
    out += u'%';
    out += QLatin1Char(hex[(byte >> 4) & 0xF]);
    out += QLatin1Char(hex[byte & 0xF]);
}

QString desktopTail()
{
    return QStringLiteral("&select=0&tn=");
}
} // namespace

QString UTF8_URLEncoding(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() * 9);
    for (const QChar ch : text) {
        const unsigned c = ch.unicode();
        if (c < 0x80) {
            out += ch;
        } else if (c < 0x800) {
            appendByte(out, (c >> 6) | 0xC0);
            appendByte(out, (c & 0x3F) | 0x80);
        } else {
            appendByte(out, (c >> 12) | 0xE0);
            appendByte(out, ((c >> 6) & 0x3F) | 0x80);
            appendByte(out, (c & 0x3F) | 0x80);
        }
    }
    return out;
}

namespace LookupUrls {

QString SearchPane(const Settings &settings, const QString &term)
{
    return settings.SearchHost + QStringLiteral("/baidu?word=") + UTF8_URLEncoding(term);
}

QString SearchDesktop(const Settings &settings, const QString &term)
{
    return settings.SearchHost + QStringLiteral("/baidu?word=") + term + desktopTail()
        + settings.SearchPartnerTag;
}

QString DictionaryPane(const Settings &settings, const QString &term)
{
    return settings.DictionaryHost + QStringLiteral("/s?wd=") + UTF8_URLEncoding(term);
}

QString DictionaryDesktop(const Settings &settings, const QString &term)
{
    return settings.DictionaryHost + QStringLiteral("/s?wd=") + term + desktopTail()
        + settings.SearchPartnerTag;
}

} // namespace LookupUrls
