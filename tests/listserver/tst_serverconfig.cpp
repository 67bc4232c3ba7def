// The server's command line, its INI file and database URLs.
#include "databasetarget.h"
#include "serverconfig.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Handed to the parser as its fallback, so a test can tell a database that was never configured
// from one named by a flag or the file.
const QString DefaultDatabase = QStringLiteral("sqlite:/data/sets.sqlite");

// The settings file of a test, in its own folder.
QString writtenIni(const QTemporaryDir &folder, const QByteArray &lines)
{
    // The folder stays the caller's and has to outlive the returned path, because QTemporaryDir
    // deletes its content when it is destroyed.
    QFile file(folder.filePath(QStringLiteral("listserver.ini")));
    // QVERIFY returns without a value and so cannot be used in a function that returns a string;
    // qFatal ends the run instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    // Nothing is closed by hand: the QFile goes out of scope on return, which writes out its
    // buffer before the caller lets the parser open the file.
    file.write(lines);
    return file.fileName();
}

// Puts a program name in front, as in a real argument list, so the tests write only what follows
// it. An empty optional means refusal, with the reason in error.
std::optional<ServerConfig> parsed(const QStringList &arguments, QString *error)
{
    return ServerConfig::fromArguments(QStringList{QStringLiteral("qingjian-listserver")} + arguments, DefaultDatabase,
                                       error);
}
} // namespace

class TestServerConfig : public QObject
{
    Q_OBJECT
private slots:
    void defaultsWithoutArguments()
    {
        QString error;
        const std::optional<ServerConfig> config = parsed({}, &error);
        // Has to come before the comparisons: on failure it leaves the test, so the empty optional
        // is not dereferenced, and it prints the parser's reason.
        QVERIFY2(config, qPrintable(error));
        QCOMPARE(config->listenHost, QStringLiteral("127.0.0.1"));
        QCOMPARE(config->listenPort, 8686);
        QCOMPARE(config->database, DefaultDatabase);
        QCOMPARE(config->uploadsPerMinute, 60);
        QVERIFY(config->adminPasswordHash.isEmpty());
    }

    void flagsWinOverTheFile()
    {
        QTemporaryDir folder;
        const QString ini = folder.filePath(QStringLiteral("listserver.ini"));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The values differ from the defaults, for example 600 uploads instead of 60, so a file
        // that was ignored would show. The proxies are written with a space after the comma, yet
        // the list expected below holds "::1" without it.
        file.write("[General]\nListen=0.0.0.0:9000\nDatabase=postgresql://qj@db.school/lists\n"
                   "AdminPasswordHash=pbkdf2-sha256$1$00$00\nUploadsPerMinute=600\nTrustedProxies=127.0.0.1, ::1\n");
        // The file object lives on to the end of the test, so it must be closed here for the
        // buffered lines to be on disk when the parser reads them.
        file.close();
        QString error;
        std::optional<ServerConfig> config = parsed({QStringLiteral("--config"), ini}, &error);
        QVERIFY2(config, qPrintable(error));
        QCOMPARE(config->listenHost, QStringLiteral("0.0.0.0"));
        QCOMPARE(config->listenPort, 9000);
        QCOMPARE(config->database, QStringLiteral("postgresql://qj@db.school/lists"));
        QCOMPARE(config->adminPasswordHash, QStringLiteral("pbkdf2-sha256$1$00$00"));
        QCOMPARE(config->uploadsPerMinute, 600);
        QCOMPARE(config->trustedProxies, (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("::1")}));

        // The same file again, now with two flags on top. The brackets keep the colons of the IPv6
        // address apart from the one before the port: "[::1]:0" gives the host "::1" and the port
        // 0, which is accepted.
        config = parsed({QStringLiteral("--config"), ini, QStringLiteral("--listen"), QStringLiteral("[::1]:0"),
                         QStringLiteral("--database"), QStringLiteral("sqlite:/tmp/x.sqlite")},
                        &error);
        QVERIFY2(config, qPrintable(error));
        QCOMPARE(config->listenHost, QStringLiteral("::1"));
        QCOMPARE(config->listenPort, 0);
        QCOMPARE(config->database, QStringLiteral("sqlite:/tmp/x.sqlite"));
        // No flag touched this setting, so the file's 600 must remain; a flag replaces its own
        // setting and not the whole file.
        QCOMPARE(config->uploadsPerMinute, 600);
    }

    // Qt Test runs refusesWhatCannotBeUsed, further down, once for each row. An empty ini means
    // that no file is written and the arguments stand alone.
    void refusesWhatCannotBeUsed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("listen without port") << QStringList{"--listen", "127.0.0.1"} << QByteArray();
        // The highest TCP port is 65535.
        QTest::newRow("port out of range") << QStringList{"--listen", "127.0.0.1:70000"} << QByteArray();
        QTest::newRow("unknown flag") << QStringList{"--port", "1"} << QByteArray();
        QTest::newRow("stray argument") << QStringList{"serve"} << QByteArray();
        QTest::newRow("missing config file") << QStringList{"--config", "/nonexistent/listserver.ini"} << QByteArray();
        // From here on the fault is in the file. The arguments stay empty because the test itself
        // adds --config with the path of the written file.
        QTest::newRow("rate not a number") << QStringList() << QByteArray("[General]\nUploadsPerMinute=many\n");
        QTest::newRow("rate zero") << QStringList() << QByteArray("[General]\nUploadsPerMinute=0\n");
        QTest::newRow("connections not a number") << QStringList() << QByteArray("[General]\nMaxConnections=lots\n");
        QTest::newRow("no time for a request") << QStringList() << QByteArray("[General]\nRequestTimeout=0\n");
        QTest::newRow("database timeout negative") << QStringList() << QByteArray("[General]\nDatabaseTimeout=-1\n");
    }

    // A value that cannot be read stops the server with its name, rather than leave
    // a default in its place that nobody asked for.
    void namesTheSettingThatCannotBeRead_data()
    {
        // These lines have no [General] header, unlike the rows above, and the settings must be
        // recognised all the same, since the error has to name them.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("named");
        // The comma is not quoted here; quotedCommaIsPartOfTheValue gives the same address in
        // quotes and expects it to be accepted.
        QTest::newRow("comma in the database address")
            << QByteArray("Database=postgresql://qj:a,b@db/lists\n") << "Database";
        QTest::newRow("comma in the listen address") << QByteArray("Listen=127.0.0.1,8686\n") << "Listen";
        // An accepted hash looks like pbkdf2-sha256$1$00$00: scheme, iterations, salt and hash,
        // joined by dollar signs. The rows from here on each spoil something else in that form.
        QTest::newRow("hash without its parts") << QByteArray("AdminPasswordHash=secret\n") << "AdminPasswordHash";
        QTest::newRow("hash of another scheme") << QByteArray("AdminPasswordHash=md5$1$00$00\n") << "AdminPasswordHash";
        QTest::newRow("hash salt not hex")
            << QByteArray("AdminPasswordHash=pbkdf2-sha256$100000$zz$00\n") << "AdminPasswordHash";
        QTest::newRow("hash with no iterations")
            << QByteArray("AdminPasswordHash=pbkdf2-sha256$0$00$00\n") << "AdminPasswordHash";
    }
    void namesTheSettingThatCannotBeRead()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, named);
        QTemporaryDir folder;
        QString error;
        QVERIFY(!parsed({QStringLiteral("--config"), writtenIni(folder, ini)}, &error));
        // Only the beginning of the message is fixed, so the explanation after the setting's name
        // can be reworded freely.
        QVERIFY2(error.startsWith(named), qPrintable(error));
    }

    void quotedCommaIsPartOfTheValue()
    {
        QTemporaryDir folder;
        // The outer quotes belong to the INI syntax and must be gone from the value. The four
        // limits all differ (64, 4, 2, 3), so two fields swapped by mistake would be noticed.
        const QString ini = writtenIni(folder,
                                       "Database=\"postgresql://qj:a,b@db/lists\"\nMaxConnections=64\n"
                                       "MaxConnectionsPerAddress=4\nRequestTimeout=2\nDatabaseTimeout=3\n");
        QString error;
        const std::optional<ServerConfig> config = parsed({QStringLiteral("--config"), ini}, &error);
        QVERIFY2(config, qPrintable(error));
        QCOMPARE(config->database, QStringLiteral("postgresql://qj:a,b@db/lists"));
        QCOMPARE(config->maxConnections, 64);
        QCOMPARE(config->maxConnectionsPerAddress, 4);
        QCOMPARE(config->requestTimeoutSeconds, 2);
        QCOMPARE(config->databaseTimeoutSeconds, 3);
    }
    void refusesWhatCannotBeUsed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, ini);
        QTemporaryDir folder;
        // Rows that test flags alone must not get a --config, or the refusal could come from the
        // file instead.
        if (!ini.isEmpty())
            arguments << QStringLiteral("--config") << writtenIni(folder, ini);
        QString error;
        QVERIFY(!parsed(arguments, &error));
        // Some message is required, but its wording is not checked here;
        // namesTheSettingThatCannotBeRead does that for single settings.
        QVERIFY(!error.isEmpty());
    }

    void helpIsAnswered()
    {
        QString error;
        const std::optional<ServerConfig> config = parsed({QStringLiteral("--help")}, &error);
        // Asking for help counts as a successful parse with a mark set, not as an error. The first
        // half of the condition guards the access in the second.
        QVERIFY(config && config->helpRequested);
        // The equals sign makes a key match only itself: "MaxConnections=" is not found inside
        // "MaxConnectionsPerAddress=". The key doubles as the failure message, so a missing entry
        // is named.
        for (const char *key :
             {"--listen", "--database", "--config", "Listen=", "Database=", "AdminPasswordHash=", "UploadsPerMinute=",
              "MaxConnections=", "MaxConnectionsPerAddress=", "RequestTimeout=", "DatabaseTimeout=", "postgresql://"})
            QVERIFY2(ServerConfig::help().contains(QLatin1String(key)), key);
    }

    void databaseUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("password");
        QTest::newRow("sqlite file") << "sqlite:/var/lib/qj/sets.sqlite" << true << "sqlite:/var/lib/qj/sets.sqlite"
                                     << "";
        // Both spellings lead to the same absolute path, and describe() gives it back in the short
        // form with one slash.
        QTest::newRow("sqlite three slashes")
            << "sqlite:///var/lib/qj/sets.sqlite" << true << "sqlite:/var/lib/qj/sets.sqlite"
            << "";
        // Without a host the description has no port either, whereas the row with the host "db"
        // below gets :5432 filled in.
        QTest::newRow("postgres local socket") << "postgresql://qj@/lists" << true << "postgresql://qj@/lists"
                                               << "";
        QTest::newRow("postgres host and port")
            << "postgresql://qj@db.school:5433/lists" << true << "postgresql://qj@db.school:5433/lists"
            << "";
        // Shows four rules at once: the scheme "postgres" is described as "postgresql", the
        // missing port becomes 5432, the password is left out of the description, and "%40" in it
        // is decoded to "@".
        QTest::newRow("password kept out of logs")
            << "postgres://qj:s%40cret@db/lists" << true << "postgresql://qj@db:5432/lists"
            << "s@cret";
        // The refused rows leave the last two columns empty, since the test returns before it
        // looks at them.
        QTest::newRow("sqlite without file") << "sqlite:" << false << ""
                                             << "";
        QTest::newRow("postgres without database") << "postgresql://qj@db/" << false << ""
                                                   << "";
        QTest::newRow("other scheme") << "mysql://qj@db/lists" << false << ""
                                      << "";
    }
    void databaseUrls()
    {
        QFETCH(QString, url);
        QFETCH(bool, valid);
        QFETCH(QString, described);
        QFETCH(QString, password);
        QString error;
        const std::optional<DatabaseTarget> target = DatabaseTarget::parse(url, &error);
        QCOMPARE(bool(target), valid);
        // A refused URL leaves no target to dereference, so the test ends here once a reason has
        // been given.
        if (!valid) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(target->describe(), described);
        QCOMPARE(target->password, password);
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file
// has to be included after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestServerConfig)
#include "tst_serverconfig.moc"
