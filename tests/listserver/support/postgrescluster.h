#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A private PostgreSQL 15 cluster in a temporary folder, listening on 127.0.0.1 only
// on a free port, for tests and benchmarks. initdb and pg_ctl refuse to run as root,
// so as root the cluster belongs to the system user "qingjian-test" (made when
// missing); otherwise to the user running the test. Stopped by stop() or when the
// object goes, also when a test fails.
class PostgresCluster
{
public:
    static inline const QString BinDir = QStringLiteral("/usr/lib/postgresql/15/bin");
    static inline const QString Superuser = QStringLiteral("postgres");

    ~PostgresCluster();

    // False, with the reason in error(), when the cluster cannot be made or started.
    bool start();
    bool stop();
    // Starts the stopped cluster again on the same port, its data kept.
    bool restart();
    // A new empty database; its postgresql:// URL, or empty on failure.
    QString createDatabase(const QString &name);

    int port() const { return m_port; }
    const QString &error() const { return m_error; }

private:
    bool run(const QString &program, const QStringList &arguments);
    bool launch();

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_dataDir;
    QString m_osUser; // empty: the current user
    int m_port = 0;
    bool m_running = false;
    QString m_error;
};
