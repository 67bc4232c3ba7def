#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The user and password of an "Authorization: Basic" header value (RFC 7617, UTF-8).
// Nothing when the header is missing, of another scheme, or not valid base64.
struct BasicCredentials
{
    QString user;
    QString password;

    static std::optional<BasicCredentials> parse(QByteArrayView header);
};
