/*
 * Builds lookup addresses by joining a configured host, a fixed query path and the term. The pane
 * forms encode the term first, while the desktop forms append it as it is, followed by the shared
 * tail and the partner tag.
 */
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
    // The tail ends in an open "tn=", so the partner tag must follow it directly.
    return QStringLiteral("&select=0&tn=");
}
} // namespace

QString percentEncodedUtf8(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString out;
    // Nine characters is the most one code unit can need: three bytes of "%XX".
    out.reserve(text.size() * 9);
    for (const QChar ch : text) {
        const unsigned c = ch.unicode();
        if (c < 0x80) {
            out += ch;
        } else if (c < 0x800) {
            appendByte(out, (c >> 6) | 0xC0);
            appendByte(out, (c & 0x3F) | 0x80);
        } else {
            // For example 大 (U+5927) splits into E5, A4 and A7, giving "%E5%A4%A7".
            appendByte(out, (c >> 12) | 0xE0);
            appendByte(out, ((c >> 6) & 0x3F) | 0x80);
            appendByte(out, (c & 0x3F) | 0x80);
        }
    }
    return out;
}

namespace LookupUrls {

QString searchPane(const Settings &settings, const QString &term)
{
    return settings.searchHost + QStringLiteral("/baidu?word=") + percentEncodedUtf8(term);
}

QString searchDesktop(const Settings &settings, const QString &term)
{
    return settings.searchHost + QStringLiteral("/baidu?word=") + term + desktopTail() + settings.searchPartnerTag;
}

QString dictionaryPane(const Settings &settings, const QString &term)
{
    return settings.dictionaryHost + QStringLiteral("/s?wd=") + percentEncodedUtf8(term);
}

QString dictionaryDesktop(const Settings &settings, const QString &term)
{
    return settings.dictionaryHost + QStringLiteral("/s?wd=") + term + desktopTail() + settings.searchPartnerTag;
}

} // namespace LookupUrls
