/*
 * Starts the server program and learns its port by reading its standard output until the listening
 * line appears. port() is therefore meaningful only after start() returned true. The destructor
 * goes through terminate(), which does nothing more to a process that has already ended.
 */
#include "serverprocess.h"

#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>

ServerProcess::~ServerProcess()
{
    terminate();
}

int ServerProcess::terminate()
{
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitCode();
    m_process.terminate();
    if (m_process.waitForFinished(10000) && m_process.exitStatus() == QProcess::NormalExit)
        return m_process.exitCode();
    m_process.kill();
    m_process.waitForFinished(5000);
    return -1;
}

int ServerProcess::waitForExit(int milliseconds)
{
    // waitForFinished() also returns false for a process that ended earlier, so the state decides
    // whether it is still running.
    if (!m_process.waitForFinished(milliseconds) && m_process.state() != QProcess::NotRunning)
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

bool ServerProcess::start(const QStringList &arguments)
{
    // Stopped with the test even when the test dies without running its destructors.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(QStringLiteral(QJ_LISTSERVER_PROGRAM),
                    QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")} + arguments);
    if (!m_process.waitForStarted(10000))
        return false;
    // The server names the port it bound on its first line.
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    // One read can deliver several lines, and the process may end right after writing;
    // canReadLine() keeps the loop going through what is already buffered.
    while (m_process.waitForReadyRead(10000) || m_process.canReadLine()) {
        const QString line = QString::fromUtf8(m_process.readLine());
        const QRegularExpressionMatch match = listening.match(line);
        if (match.hasMatch()) {
            m_port = quint16(match.captured(1).toUInt());
            return true;
        }
    }
    return false;
}

QString ServerProcess::output()
{
    // Reading empties the buffer: a second call returns only what was written to standard error
    // since the first.
    return QString::fromUtf8(m_process.readAllStandardError());
}
