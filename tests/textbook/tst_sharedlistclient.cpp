// The shared-list client over its real transport against a scripted loopback server:
// what it requests, with which credentials, and what it makes of the pages that come
// back.
#include "recordingrequests.h"
#include "scriptedlistserver.h"
#include "sharedlistclient.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const TextbookList NewSet{QStringLiteral("人教版"), QStringLiteral("小学1年级上"), QStringLiteral("秋 & 冬=#1"),
                          QStringLiteral("叶"),     QStringLiteral("树叶 叶子"),   QString()};
constexpr int NetworkTimeout = 10000;
} // namespace

class TestSharedListClient : public QObject
{
    Q_OBJECT
    RecordingRequests web;

private slots:
    void init()
    {
        web.sent.clear();
        web.answered.clear();
    }

    void opensTheListOnlyWithAServer()
    {
        ScriptedListServer server;
        const Settings settings = server.settings();
        SharedListClient client(settings, web);
        QSignalSpy arrived(&client, &SharedListClient::setsArrived);
        QVERIFY(client.open());
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, NetworkTimeout);
        QCOMPARE(arrived.at(0).at(0).value<QList<TextbookList>>(), sharedSets());
        QCOMPARE(server.targets, QStringList{QStringLiteral("/qjdictall1.asp")});

        const Settings none;
        SharedListClient local(none, web);
        QVERIFY(!local.open());
    }

    void progressFillsHalfTheBarUntilTheSetsArrive()
    {
        ScriptedListServer server;
        server.holdList = true;
        const Settings settings = server.settings();
        SharedListClient client(settings, web);
        QSignalSpy progress(&client, &SharedListClient::progressChanged);
        QSignalSpy arrived(&client, &SharedListClient::setsArrived);
        client.open();
        QTRY_COMPARE_WITH_TIMEOUT(server.count(QStringLiteral("/qjdictall1.asp")), 1, NetworkTimeout);
        QVERIFY(server.sendFirstHalfUntil([&progress] { return !progress.isEmpty(); }));
        const QList<QVariant> halfWay = progress.last();
        QCOMPARE(halfWay.at(1).toInt(), 100);
        QVERIFY2(halfWay.at(0).toInt() > 0 && halfWay.at(0).toInt() < 50, qPrintable(halfWay.at(0).toString()));
        QCOMPARE(arrived.size(), 0);
        server.sendHeldList();
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, NetworkTimeout);
        QCOMPARE(progress.last(), (QVariantList{50, 100}));
    }

    void pagesThatAreNoListGiveNoSets_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("error page") << QStringLiteral("<p>服务器忙</p>");
        QTest::newRow("empty") << QString();
    }
    void pagesThatAreNoListGiveNoSets()
    {
        QFETCH(QString, page);
        ScriptedListServer server;
        server.page = page;
        const Settings settings = server.settings();
        SharedListClient client(settings, web);
        QSignalSpy arrived(&client, &SharedListClient::setsArrived);
        client.open();
        QTRY_COMPARE_WITH_TIMEOUT(web.answered, QStringList{QStringLiteral("/qjdictall1.asp")}, NetworkTimeout);
        QCOMPARE(arrived.size(), 0);
    }

    void unreachableServerGivesNoSets()
    {
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            closedPort = probe.serverPort();
        }
        Settings settings = testListServerSettings();
        settings.listServer = QStringLiteral("http://127.0.0.1:%1").arg(closedPort);
        SharedListClient client(settings, web);
        QSignalSpy arrived(&client, &SharedListClient::setsArrived);
        QVERIFY(client.open());
        QTRY_COMPARE_WITH_TIMEOUT(web.answered, QStringList{QStringLiteral("/qjdictall1.asp")}, NetworkTimeout);
        QCOMPARE(arrived.size(), 0);
    }

    void sharesOnlyEditedContent()
    {
        ScriptedListServer server;
        const Settings settings = server.settings();
        SharedListClient client(settings, web);
        QVERIFY(!client.share(NewSet));
        client.markEdited();
        QVERIFY(client.share(NewSet));
        QVERIFY(client.share(NewSet));
        const QString upload = QStringLiteral(
            "/qjdict.asp?chubanshe=%E4%BA%BA%E6%95%99%E7%89%88&nianji=%E5%B0%8F%E5%AD%A61%E5%B9%B4%E7%BA%A7%E4%B8%8A"
            "&mingzi=%E7%A7%8B%20%26%20%E5%86%AC%3D%231&zi=%E5%8F%B6&ci=%E6%A0%91%E5%8F%B6%20%E5%8F%B6%E5%AD%90");
        QTRY_COMPARE_WITH_TIMEOUT(server.targets, QStringList({upload, upload}), NetworkTimeout);
        QVERIFY(!server.heads.contains("Authorization"));
        client.markLoaded();
        QVERIFY(!client.share(NewSet));
        QCOMPARE(web.sent.size(), 2);

        // Without a server an edited set still joins the list the learner sees.
        const Settings none;
        SharedListClient local(none, web);
        local.markEdited();
        QVERIFY(local.share(NewSet));
    }

    void deleteCarriesTheRightPasswordAsBasicCredentials_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("right") << TestAdminPassword << true;
        QTest::newRow("wrong case") << QStringLiteral("管理PW") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void deleteCarriesTheRightPasswordAsBasicCredentials()
    {
        QFETCH(QString, typed);
        QFETCH(bool, deletes);
        ScriptedListServer server;
        const Settings settings = server.settings();
        SharedListClient client(settings, web);
        QCOMPARE(client.remove(QStringLiteral("7"), typed), deletes);
        if (!deletes) {
            QVERIFY(web.sent.isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(server.targets, QStringList{QStringLiteral("/qjdictdel.asp?id=7")}, NetworkTimeout);
        // base64 of the UTF-8 of "admin:管理pw"; the password nowhere else.
        QVERIFY(server.heads.contains("\r\nAuthorization: Basic YWRtaW46566h55CGcHc=\r\n"));
        QVERIFY(!server.heads.contains(TestAdminPassword.toUtf8()));
        QVERIFY(!server.heads.contains(QUrl::toPercentEncoding(TestAdminPassword)));
    }

    void deleteWithoutServerSendsNothing()
    {
        Settings local;
        local.adminPasswordHash = testListServerSettings().adminPasswordHash;
        SharedListClient client(local, web);
        QVERIFY(client.remove(QStringLiteral("7"), TestAdminPassword));
        QVERIFY(web.sent.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSharedListClient)
#include "tst_sharedlistclient.moc"
