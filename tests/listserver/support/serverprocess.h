#pragma once

#include <QProcess>
#include <QStringList>

// The real qingjian-listserver executable, started on a free loopback port and
// stopped (SIGTERM, then killed) when the object goes.
class ServerProcess
{
public:
    ~ServerProcess();
    // Extra arguments after "--listen 127.0.0.1:0". False when it did not come up.
    bool start(const QStringList &arguments);
    quint16 port() const { return m_port; }
    qint64 processId() const { return m_process.processId(); }
    // For a server that refused to start: its exit code once it ended, or -1.
    int waitForExit(int milliseconds);
    // SIGTERM; the exit code, or -1 when it had to be killed.
    int terminate();
    QString output();

private:
    QProcess m_process;
    quint16 m_port = 0;
};
