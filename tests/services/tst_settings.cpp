#include "appdir.h"
#include "settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void readsValuesAndResolvesLocalSites()
    {
        QTemporaryDir tmp;
        QFile ini(tmp.filePath(Settings::FileName));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nSearchHost=http://search.test/\nResourcesSite=site\n"
                  "StartPage=http://start.test/index.htm\nListServer=http://lists.test\n");
        ini.close();
        const Settings s = Settings::Load(AppDir(tmp.path()));
        QCOMPARE(s.SearchHost, QStringLiteral("http://search.test"));
        QCOMPARE(s.ResourcesSite, QUrl::fromLocalFile(tmp.filePath(QStringLiteral("site"))).toString());
        QCOMPARE(s.StartPage, QStringLiteral("http://start.test/index.htm"));
        QCOMPARE(s.ListServer, QStringLiteral("http://lists.test"));
        QCOMPARE(s.SearchPartnerTag, QString());
    }

    void missingFileGivesEmptySettings()
    {
        const Settings s = Settings::Load(AppDir(QStringLiteral("/nonexistent")));
        QVERIFY(s.SearchHost.isEmpty());
        QVERIFY(s.ResourcesSite.isEmpty());
    }

    void passwordIsKeptOnlyAsSaltedHash()
    {
        Settings s;
        s.AdminPasswordHash = Settings::HashPassword(QStringLiteral("秘密pw"));
        QVERIFY(!s.AdminPasswordHash.contains(QStringLiteral("秘密pw")));
        QVERIFY(s.AdminPasswordMatches(QStringLiteral("秘密pw")));
        QVERIFY(!s.AdminPasswordMatches(QStringLiteral("秘密PW")));
        QVERIFY(!s.AdminPasswordMatches(QString()));
        QVERIFY(Settings::HashPassword(QStringLiteral("x")) != Settings::HashPassword(QStringLiteral("x")));
    }

    void emptyOrMalformedHashMatchesNothing()
    {
        Settings s;
        QVERIFY(!s.AdminPasswordMatches(QString()));
        QVERIFY(!s.AdminPasswordMatches(QStringLiteral("x")));
        s.AdminPasswordHash = QStringLiteral("plain-password");
        QVERIFY(!s.AdminPasswordMatches(QStringLiteral("plain-password")));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
