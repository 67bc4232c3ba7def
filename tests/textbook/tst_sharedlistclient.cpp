// The shared-list client over recording panes: what it requests, with which
// credentials, and what it makes of the pages and replies that come back.
#include "listpagefixture.h"
#include "recordingpane.h"
#include "sharedlistclient.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
struct Fixture
{
    explicit Fixture(Settings s = testListServerSettings()) : settings(std::move(s)) {}
    Settings settings;
    RecordingPane listPane;
    RecordingPane requestPane;
    SharedListClient client{settings, listPane, requestPane};
};

const TextbookList NewSet{QStringLiteral("人教版"), QStringLiteral("小学1年级上"), QStringLiteral("秋 & 冬=#1"),
                          QStringLiteral("叶"), QStringLiteral("树叶 叶子"), QString()};
} // namespace

class TestSharedListClient : public QObject
{
    Q_OBJECT
private slots:
    void opensTheListOnBothPanesOnlyWithAServer()
    {
        Fixture f;
        QVERIFY(f.client.open());
        QCOMPARE(f.listPane.navigations, QStringList{TestListAll});
        QCOMPARE(f.requestPane.navigations, QStringList{TestListAll});

        Fixture none{Settings{}};
        QVERIFY(!none.client.open());
        QVERIFY(none.listPane.navigations.isEmpty());
        QVERIFY(none.requestPane.navigations.isEmpty());
    }

    void listPageArrivesOnceWithItsProgress()
    {
        Fixture f;
        f.client.open();
        QSignalSpy progress(&f.client, &SharedListClient::progressChanged);
        QSignalSpy arrived(&f.client, &SharedListClient::setsArrived);
        emit f.listPane.progressChange(0, 100);
        emit f.listPane.progressChange(30, -1);
        emit f.listPane.progressChange(51, 100);
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0), (QVariantList{25, 100}));

        // A load cut short or an error page is no list; the next completion is read.
        f.listPane.complete(QString());
        f.listPane.complete(QStringLiteral("<p>服务器忙</p>"));
        QCOMPARE(arrived.size(), 0);
        f.listPane.complete(listPageMarkup(sharedSets()));
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(arrived.at(0).at(0).value<QList<TextbookList>>(), sharedSets());
        // Reloads after an upload or a delete only refresh the pane.
        f.listPane.complete(listPageMarkup(sharedSets()));
        QCOMPARE(arrived.size(), 1);
    }

    void sharesOnlyEditedContent()
    {
        Fixture f;
        f.client.open();
        QVERIFY(!f.client.share(NewSet));
        f.client.markEdited();
        QVERIFY(f.client.share(NewSet));
        QVERIFY(f.client.share(NewSet));
        const QString upload = TestListServer
            + QStringLiteral("/qjdict.asp?chubanshe=%E4%BA%BA%E6%95%99%E7%89%88&nianji=%E5%B0%8F%E5%AD%A61%E5%B9%B4%E7%BA%A7%E4%B8%8A"
                             "&mingzi=%E7%A7%8B%20%26%20%E5%86%AC%3D%231&zi=%E5%8F%B6&ci=%E6%A0%91%E5%8F%B6%20%E5%8F%B6%E5%AD%90");
        QCOMPARE(f.requestPane.navigations, QStringList({TestListAll, upload, upload}));
        QCOMPARE(f.requestPane.navigationHeaders.last(), BrowserPane::Headers{});
        f.client.markLoaded();
        QVERIFY(!f.client.share(NewSet));
        QCOMPARE(f.requestPane.navigations.size(), 3);

        // Without a server an edited set still joins the list the learner sees.
        Fixture none{Settings{}};
        none.client.markEdited();
        QVERIFY(none.client.share(NewSet));
        QVERIFY(none.requestPane.navigations.isEmpty());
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
        Fixture f;
        f.client.open();
        QCOMPARE(f.client.remove(QStringLiteral("7"), typed), deletes);
        if (!deletes) {
            QCOMPARE(f.requestPane.navigations, QStringList{TestListAll});
            return;
        }
        QCOMPARE(f.requestPane.navigations.last(), TestListServer + QStringLiteral("/qjdictdel.asp?id=7"));
        // base64 of the UTF-8 of "admin:管理pw"
        QCOMPARE(f.requestPane.navigationHeaders.last(),
                 (BrowserPane::Headers{{"Authorization", "Basic YWRtaW46566h55CGcHc="}}));
    }

    void deleteWithoutServerSendsNothing()
    {
        Settings local;
        local.adminPasswordHash = testListServerSettings().adminPasswordHash;
        Fixture f{local};
        QVERIFY(f.client.remove(QStringLiteral("7"), TestAdminPassword));
        QVERIFY(f.requestPane.navigations.isEmpty());
    }

    void goodReplyReloadsTheList()
    {
        Fixture f;
        f.client.open();
        f.requestPane.complete(QStringLiteral("<p>ok</p>"));
        QCOMPARE(f.listPane.refreshes, 0);
        f.requestPane.complete(QStringLiteral("<p>good</p>"));
        QCOMPARE(f.listPane.refreshes, 1);
        QCOMPARE(f.requestPane.refreshes, 0);
    }
};

QTEST_GUILESS_MAIN(TestSharedListClient)
#include "tst_sharedlistclient.moc"
