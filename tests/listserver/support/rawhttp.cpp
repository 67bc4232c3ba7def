/*
 * Sends one request and collects the reply until its announced length is reached, the server
 * closes, or ten seconds pass without data. The response keeps status 0 unless a complete HTTP/1.1
 * head arrived; a body cut short is returned as far as it came.
 */
#include "rawhttp.h"

#include <QHostAddress>
#include <QTcpSocket>

RawHttpResponse rawHttpRequest(quint16 port, const QByteArray &method, const QByteArray &target,
                               const QByteArray &extraHeaders)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    RawHttpResponse response;
    if (!socket.waitForConnected(10000))
        return response;
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extraHeaders
                 + "\r\n");
    // Read until the body is complete: a server may keep the connection open anyway.
    QByteArray reply;
    qsizetype end = -1;
    qsizetype expected = -1;
    while (expected < 0 || reply.size() < expected) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(10000))
            break;
        reply += socket.readAll();
        if (end < 0)
            end = reply.indexOf("\r\n\r\n");
        if (end >= 0 && expected < 0 && method != "HEAD") {
            const qsizetype length = reply.indexOf("Content-Length: ");
            // 16 is the length of "Content-Length: ". With the blank line found at 60 and a length
            // of 5, the whole reply is 60 + 4 + 5 = 69 bytes.
            if (length >= 0 && length < end)
                expected = end + 4 + reply.mid(length + 16, reply.indexOf("\r\n", length) - length - 16).toLongLong();
        } else if (end >= 0 && method == "HEAD") {
            // A HEAD reply may announce a length but carries no body, so waiting for one would run
            // into the timeout.
            break;
        }
    }
    if (!reply.startsWith("HTTP/1.1 ") || end < 0)
        return response;
    response.status = reply.mid(9, 3).toInt();
    response.head = reply.left(end);
    response.body = reply.mid(end + 4);
    return response;
}
