#pragma once

#include "listpagefixture.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

// A shared-list server of the test's own on 127.0.0.1, for the client over its real
// transport: it keeps every request it was sent, answers the page of all sets with
// `page` and every change with "good". With `holdList` set, the list request waits
// until the test sends its reply, whole or in part.
class ScriptedListServer
{
public:
    ScriptedListServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // The test settings with this server as the list server.
    Settings settings() const
    {
        Settings s = testListServerSettings();
        s.listServer = origin();
        return s;
    }
    int count(const QString &path) const
    {
        int n = 0;
        for (const QString &target : targets)
            n += QUrl(target).path() == path;
        return n;
    }
    QUrlQuery lastQuery(const QString &path) const
    {
        for (auto it = targets.crbegin(); it != targets.crend(); ++it)
            if (QUrl(*it).path() == path)
                return QUrlQuery(QUrl(*it));
        return {};
    }
    qsizetype pageSize() const { return pageBytes(page).size(); }
    // Sends the held list a twentieth of the page at a time, never more than half of
    // it, until shown() holds; false when it never does. Qt Network reports progress
    // at most every 100 ms from the start of a reply, so the parts come 50 ms apart
    // until one is reported.
    template <typename Shown>
    bool sendFirstHalfUntil(Shown shown)
    {
        const qsizetype half = pageSize() / 2;
        const qsizetype step = std::max<qsizetype>(1, pageSize() / 20);
        QElapsedTimer sinceLastPart;
        return QTest::qWaitFor(
            [&] {
                if (shown())
                    return true;
                if (m_listSent < half && (!sinceLastPart.isValid() || sinceLastPart.hasExpired(50))) {
                    sendHeldList(std::min(m_listSent + step, half));
                    sinceLastPart.start();
                }
                return false;
            },
            10000);
    }
    // The held list reply: its head and the first `bytes` of the page, or all of it.
    bool sendHeldList(qsizetype bytes = -1)
    {
        if (!m_heldList)
            return false;
        const QByteArray body = pageBytes(page);
        if (m_listSent == 0)
            m_heldList->write(head("200 OK", body.size()));
        const qsizetype end = bytes < 0 ? body.size() : bytes;
        m_heldList->write(body.mid(m_listSent, end - m_listSent));
        m_listSent = end;
        if (end == body.size())
            m_heldList->disconnectFromHost();
        return true;
    }

    QString page = listPageMarkup(sharedSets());
    bool holdList = false;
    QStringList targets; // "/path?query" of every request, in arrival order
    QByteArray heads; // everything the client sent

private:
    static QByteArray pageBytes(const QString &body)
    {
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>" + body.toUtf8() + "</body></html>";
    }
    static QByteArray head(const QByteArray &status, qsizetype length)
    {
        return "HTTP/1.1 " + status
            + "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
              "Content-Length: "
            + QByteArray::number(length) + "\r\n\r\n";
    }

    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &pending = m_pending[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        heads += pending.left(end + 4);
        const QString target = QString::fromLatin1(pending.left(pending.indexOf("\r\n")).split(' ').value(1));
        m_pending.remove(socket);
        targets.append(target);
        const QString path = QUrl(target).path();
        if (path == QStringLiteral("/qjdictall1.asp") && holdList) {
            m_heldList = socket;
            m_listSent = 0;
            return;
        }
        QByteArray status = "200 OK";
        QByteArray body;
        if (path == QStringLiteral("/qjdictall1.asp"))
            body = pageBytes(page);
        else if (path == QStringLiteral("/qjdict.asp") || path == QStringLiteral("/qjdictdel.asp"))
            body = pageBytes(QStringLiteral("<p>good</p>"));
        else
            status = "404 Not Found";
        socket->write(head(status, body.size()) + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QTcpSocket *m_heldList = nullptr;
    qsizetype m_listSent = 0;
};
