#pragma once

#include <QByteArray>

// One blocking HTTP/1.1 request over a fresh loopback connection, with the target
// sent byte for byte as given (no URL normalisation), so tests can send what a
// browser never would. Usable from any thread.
struct RawHttpResponse
{
    int status = 0; // 0: no answer
    QByteArray head;
    QByteArray body;
};

RawHttpResponse rawHttpRequest(quint16 port, const QByteArray &method, const QByteArray &target,
                               const QByteArray &extraHeaders = {});
