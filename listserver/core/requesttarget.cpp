#include "requesttarget.h"

#include <QStringDecoder>

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<QByteArray> percentDecoded(QByteArrayView raw, bool plusIsSpace)
{
    QByteArray bytes;
    bytes.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '%') {
            const int high = i + 2 < raw.size() ? hexDigit(raw[i + 1]) : -1;
            const int low = high >= 0 ? hexDigit(raw[i + 2]) : -1;
            if (low < 0)
                return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            c = ' ';
        }
        if (c == '\0')
            return std::nullopt;
        bytes.append(c);
    }
    return bytes;
}

std::optional<QString> text(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (!utf8.hasError())
        return decoded;
    QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
    decoded = gb18030.decode(bytes);
    if (!gb18030.isValid() || gb18030.hasError())
        return std::nullopt;
    return decoded;
}

std::optional<QString> decodedPart(QByteArrayView raw, bool plusIsSpace)
{
    const std::optional<QByteArray> bytes = percentDecoded(raw, plusIsSpace);
    return bytes ? text(*bytes) : std::nullopt;
}
} // namespace

QString RequestTarget::value(const QString &key) const
{
    for (const auto &[name, value] : query)
        if (name == key)
            return value;
    return {};
}

std::optional<RequestTarget> RequestTarget::parse(QByteArrayView raw)
{
    const qsizetype mark = raw.indexOf('?');
    RequestTarget target;
    const std::optional<QString> path = decodedPart(mark < 0 ? raw : raw.first(mark), false);
    if (!path)
        return std::nullopt;
    target.path = *path;
    if (mark < 0)
        return target;
    QByteArrayView rest = raw.sliced(mark + 1);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('&');
        const QByteArrayView pair = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        const std::optional<QString> name = decodedPart(equals < 0 ? pair : pair.first(equals), true);
        const std::optional<QString> value = decodedPart(equals < 0 ? QByteArrayView() : pair.sliced(equals + 1), true);
        if (!name || !value)
            return std::nullopt;
        target.query.append({*name, *value});
    }
    return target;
}
