/*
 * Drives a throwaway PostgreSQL server through its own command-line programs. start() makes the
 * folder, settles which system user owns it, runs initdb and hands over to launch(); stop() and
 * restart() then work on that same folder and port. Those programs go through run(), which leaves
 * the reason for a failure in m_error. m_running tells stop() and restart() whether there is
 * anything to do, and the destructor stops the server before the temporary folder is removed.
 */
#include "postgrescluster.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

#include <pwd.h>
#include <unistd.h>

namespace {
const QString TestUser = QStringLiteral("qingjian-test");

// Binding to port 0 makes the system pick an unused port. The probe closes on return, which frees
// the number for the server to bind.
int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool ensureSystemUser(QString *error)
{
    if (getpwnam(TestUser.toLocal8Bit().constData()))
        return true;
    QProcess useradd;
    useradd.start(QStringLiteral("useradd"),
                  {QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                   QStringLiteral("/usr/sbin/nologin"), TestUser});
    // Another test starting at the same moment may have made the user first.
    if ((useradd.waitForFinished(30000) && useradd.exitCode() == 0) || getpwnam(TestUser.toLocal8Bit().constData()))
        return true;
    *error =
        QStringLiteral("useradd %1 failed: %2").arg(TestUser, QString::fromLocal8Bit(useradd.readAllStandardError()));
    return false;
}

bool giveTo(const QString &path, const QString &user, QString *error)
{
    // The temporary folder is open to its owner alone, so without this change of owner initdb, run
    // as the test user, could not create anything inside it.
    const passwd *entry = getpwnam(user.toLocal8Bit().constData());
    if (entry && ::chown(QFile::encodeName(path).constData(), entry->pw_uid, entry->pw_gid) == 0)
        return true;
    *error = QStringLiteral("cannot hand %1 to %2").arg(path, user);
    return false;
}
} // namespace

PostgresCluster::~PostgresCluster()
{
    stop();
}

bool PostgresCluster::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString path = QDir(BinDir).filePath(program);
    // Root switches user through runuser. The "--" ends runuser's own options, so that "-D" and
    // the like reach the PostgreSQL program.
    if (m_osUser.isEmpty())
        process.start(path, arguments);
    else
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), m_osUser, QStringLiteral("--"), path} + arguments);
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    m_error = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAll()));
    return false;
}

bool PostgresCluster::start()
{
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // This has to come before initdb: from here on run() uses m_osUser, and that user must already
    // own the folder.
    if (geteuid() == 0) {
        m_osUser = TestUser;
        if (!ensureSystemUser(&m_error) || !giveTo(m_folder->path(), m_osUser, &m_error))
            return false;
    }
    m_dataDir = m_folder->filePath(QStringLiteral("data"));
    if (!run(QStringLiteral("initdb"),
             {QStringLiteral("-D"), m_dataDir, QStringLiteral("-U"), Superuser, QStringLiteral("-A"),
              QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
              QStringLiteral("--no-sync")}))
        return false;
    // Chosen once per start() and not in launch(), so URLs handed out by createDatabase() stay
    // valid after a restart().
    m_port = freePort();
    return launch();
}

bool PostgresCluster::restart()
{
    return m_running || launch();
}

bool PostgresCluster::launch()
{
    // The socket folder is the cluster's own, so nothing lands in /var/run.
    const QString options =
        QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off -c max_connections=200")
            .arg(m_port)
            .arg(m_folder->path());
    // With "-w" pg_ctl returns only once the server is ready or has failed, so createDatabase()
    // may follow at once.
    m_running = run(QStringLiteral("pg_ctl"),
                    {QStringLiteral("-D"), m_dataDir, QStringLiteral("-o"), options, QStringLiteral("-l"),
                     m_folder->filePath(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("start")});
    return m_running;
}

bool PostgresCluster::stop()
{
    if (!m_running)
        return true;
    // "fast" disconnects open clients instead of waiting for them. If pg_ctl fails, m_running
    // stays true and a later stop() tries again.
    m_running = !run(QStringLiteral("pg_ctl"),
                     {QStringLiteral("-D"), m_dataDir, QStringLiteral("-m"), QStringLiteral("fast"),
                      QStringLiteral("-w"), QStringLiteral("stop")});
    return !m_running;
}

QString PostgresCluster::createDatabase(const QString &name)
{
    if (!run(QStringLiteral("createdb"),
             {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port),
              QStringLiteral("-U"), Superuser, name}))
        return {};
    // No password is needed in the URL, since initdb set "trust" authentication.
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(Superuser).arg(m_port).arg(name);
}
