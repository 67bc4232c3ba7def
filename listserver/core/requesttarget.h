#pragma once

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The path and query of a request target as the client sent it, percent-decoded here
// rather than by the HTTP library so that the raw bytes decide the text: a request
// whose parts are all valid UTF-8 is read as UTF-8, any other as GB18030 (what older
// clients send).
// "+" in the query stands for a space, as in every form-encoded query.
struct RequestTarget
{
    QString path;
    QList<QPair<QString, QString>> query;

    // The first value under the key; empty when the key is missing.
    QString value(const QString &key) const;

    // Nothing when an escape is malformed, a part holds a control character other
    // than tab (NUL, CR, LF…), or the bytes are neither whole UTF-8 nor whole GB18030
    // (a sequence cut short counts as neither).
    static std::optional<RequestTarget> parse(QByteArrayView raw);
};
