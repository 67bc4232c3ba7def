#include "basiccredentials.h"

std::optional<BasicCredentials> BasicCredentials::parse(QByteArrayView header)
{
    const QByteArray value = header.trimmed().toByteArray();
    const qsizetype space = value.indexOf(' ');
    if (space < 0 || value.first(space).compare("Basic", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(value.sliced(space + 1).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QByteArray &pair = decoded.decoded;
    const qsizetype colon = pair.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    return BasicCredentials{QString::fromUtf8(pair.first(colon)), QString::fromUtf8(pair.sliced(colon + 1))};
}
