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
        const Settings s = Settings::load(AppDir(tmp.path()));
        QCOMPARE(s.searchHost, QStringLiteral("http://search.test"));
        QCOMPARE(s.resourcesSite, QUrl::fromLocalFile(tmp.filePath(QStringLiteral("site"))).toString());
        QCOMPARE(s.startPage, QStringLiteral("http://start.test/index.htm"));
        QCOMPARE(s.listServer, QStringLiteral("http://lists.test"));
        QCOMPARE(s.searchPartnerTag, QString());
    }

    void missingFileGivesEmptySettings()
    {
        const Settings s = Settings::load(AppDir(QStringLiteral("/nonexistent")));
        QVERIFY(s.searchHost.isEmpty());
        QVERIFY(s.resourcesSite.isEmpty());
    }

    void passwordIsKeptOnlyAsSaltedHash()
    {
        Settings s;
        s.adminPasswordHash = Settings::hashPassword(QStringLiteral("秘密pw"));
        QVERIFY(!s.adminPasswordHash.contains(QStringLiteral("秘密pw")));
        QVERIFY(s.adminPasswordMatches(QStringLiteral("秘密pw")));
        QVERIFY(!s.adminPasswordMatches(QStringLiteral("秘密PW")));
        QVERIFY(!s.adminPasswordMatches(QString()));
        QVERIFY(Settings::hashPassword(QStringLiteral("x")) != Settings::hashPassword(QStringLiteral("x")));
    }

    void emptyOrMalformedHashMatchesNothing()
    {
        Settings s;
        QVERIFY(!s.adminPasswordMatches(QString()));
        QVERIFY(!s.adminPasswordMatches(QStringLiteral("x")));
        s.adminPasswordHash = QStringLiteral("plain-password");
        QVERIFY(!s.adminPasswordMatches(QStringLiteral("plain-password")));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
