#include "gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString decodeGbk(const QByteArray &bytes)
{
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

QByteArray encodeGbk(const QString &text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}
