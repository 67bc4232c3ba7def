// The textbook dialog against a shared-list server of the test's own on 127.0.0.1,
// through real WebEngine panes.
#include "textbookdialog.h"
#include "fakeplatform.h"
#include "listpagefixture.h"
#include "localstore.h"
#include "realpanesplatform.h"
#include "reportview.h"
#include "tempappdir.h"
#include "testmain.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {
constexpr int LoadTimeout = 60000;

// Serves the list page and "good" replies, and keeps every request line it was sent.
class SharedListServer : public QObject
{
    Q_OBJECT
public:
    SharedListServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &SharedListServer::accept);
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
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

    QStringList targets; // "/path?query" of every request, in arrival order
    QByteArray heads;    // everything the client sent before the bodies

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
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
        const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
        m_pending.remove(socket);
        const QString target = QString::fromLatin1(requestLine.value(1));
        if (!target.startsWith(QStringLiteral("/favicon")))
            targets.append(target);
        respond(socket, QUrl(target).path());
    }

    void respond(QTcpSocket *socket, const QString &path)
    {
        QByteArray status = "200 OK";
        QString body;
        if (path == QStringLiteral("/qjdictall1.asp"))
            body = listPageMarkup(sharedSets());
        else if (path == QStringLiteral("/qjdict.asp") || path == QStringLiteral("/qjdictdel.asp"))
            body = QStringLiteral("<p>good</p>");
        else
            status = "404 Not Found";
        const QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
            + body.toUtf8() + "</body></html>";
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\n"
                      "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(page.size()) + "\r\n\r\n" + page);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

void clickRow(ReportView *view, int row)
{
    const QRect rect = view->visualItemRect(view->topLevelItem(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList ids(const ReportView *view)
{
    QStringList texts;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        texts.append(view->topLevelItem(i)->text(5));
    return texts;
}
} // namespace

class TestSharedListServer : public QObject
{
    Q_OBJECT
private slots:
    void listsUploadsReloadsAndDeletes()
    {
        SharedListServer server;
        QVERIFY(server.listen());
        Settings settings;
        settings.listServer = server.origin();
        settings.adminPasswordHash = Settings::hashPassword(TestAdminPassword);
        RealPanesPlatform platform(settings);
        TempAppDir app;
        app.write(LocalStore::FileName, QStringLiteral("人教版|小学1年级上|我的课|天、地|天地\r\n\r\n"));
        TextbookDialog dialog(platform, app.dir());
        dialog.show();

        // Both panes load the page of all sets; the first is read into the view.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.allSharedView->topLevelItemCount(), 3, LoadTimeout);
        QCOMPARE(ids(dialog.allSharedView), QStringList({"31", "7", "12"}));
        QCOMPARE(dialog.allSharedView->topLevelItem(1)->text(3), QStringLiteral("春、夏"));
        QVERIFY(!dialog.sharedProgress->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(server.count("/qjdictall1.asp"), 2, LoadTimeout);

        // Saving a shared set unchanged keeps it locally and sends nothing.
        clickRow(dialog.allSharedView, 0);
        QCOMPARE(dialog.charactersEdit->toPlainText(), QStringLiteral("秋天"));
        dialog.saveButton->click();
        QCOMPARE(platform.prompterFake.informed, QStringList{QStringLiteral("已经存在的内容！不保存到网上数据库！")});
        QCOMPARE(dialog.localView->topLevelItemCount(), 2);
        QTest::qWait(1500);
        QCOMPARE(server.count("/qjdict.asp"), 0);

        // After an edit the set goes to the server, each value whole under its key.
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("叶"));
        QCoreApplication::sendEvent(dialog.charactersEdit, &typed);
        dialog.lessonEdit->setText(QStringLiteral("秋 & 冬=#1"));
        dialog.saveButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(server.count("/qjdict.asp"), 1, LoadTimeout);
        const QUrlQuery upload = server.lastQuery("/qjdict.asp");
        QCOMPARE(upload.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{{"chubanshe", QStringLiteral("人教版")},
                                                 {"nianji", QStringLiteral("小学1年级上")},
                                                 {"mingzi", QStringLiteral("秋 & 冬=#1")},
                                                 {"zi", QStringLiteral("叶秋天")},
                                                 {"ci", QStringLiteral("秋天 大人")}}));
        QCOMPARE(dialog.allSharedView->topLevelItemCount(), 4);

        // The "good" reply reloads the list page, which is not read again.
        QTRY_COMPARE_WITH_TIMEOUT(server.count("/qjdictall1.asp"), 3, LoadTimeout);
        QTest::qWait(1000);
        QCOMPARE(dialog.allSharedView->topLevelItemCount(), 4);

        // A delete needs the administrator password; the request line holds the id alone.
        clickRow(dialog.allSharedView, 1);
        platform.prompterFake.inputs.enqueue(QStringLiteral("猜的"));
        QTest::mouseDClick(dialog.sharedHeading, Qt::LeftButton);
        QTest::qWait(1000);
        QCOMPARE(server.count("/qjdictdel.asp"), 0);
        QCOMPARE(dialog.allSharedView->topLevelItemCount(), 4);

        platform.prompterFake.inputs.enqueue(TestAdminPassword);
        QTest::mouseDClick(dialog.sharedHeading, Qt::LeftButton);
        QCOMPARE(ids(dialog.allSharedView), QStringList({"31", "12", QString()}));
        QTRY_COMPARE_WITH_TIMEOUT(server.count("/qjdictdel.asp"), 1, LoadTimeout);
        // The list page's reload may already have followed the delete.
        QCOMPARE(server.lastQuery(QStringLiteral("/qjdictdel.asp")).toString(), QStringLiteral("id=7"));
        QTRY_COMPARE_WITH_TIMEOUT(server.count("/qjdictall1.asp"), 4, LoadTimeout);
        QVERIFY(platform.prompterFake.informed.size() == 1);
        // The password travels as Basic credentials only, never in the request line.
        QVERIFY(server.heads.contains("\r\nAuthorization: Basic " + QByteArray("admin:" + TestAdminPassword.toUtf8()).toBase64()
                                      + "\r\n"));
        QVERIFY(!server.heads.contains(TestAdminPassword.toUtf8()));
        QVERIFY(!server.heads.contains(QUrl::toPercentEncoding(TestAdminPassword)));
    }

    void unreachableServerLeavesTheDialogToLocalSets()
    {
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            closedPort = probe.serverPort();
        }
        Settings settings;
        settings.listServer = QStringLiteral("http://127.0.0.1:%1").arg(closedPort);
        RealPanesPlatform platform(settings);
        TempAppDir app;
        app.write(LocalStore::FileName, QStringLiteral("人教版|小学1年级上|我的课|天、地|天地\r\n"));
        TextbookDialog dialog(platform, app.dir());
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.listPane->locationUrl().isEmpty(), LoadTimeout);
        QTest::qWait(2000);
        QCOMPARE(dialog.allSharedView->topLevelItemCount(), 0);
        QVERIFY(platform.prompterFake.informed.isEmpty());

        clickRow(dialog.localView, 0);
        QCOMPARE(dialog.charactersEdit->toPlainText(), QStringLiteral("天地"));
        dialog.deleteLocalButton->click(); // removes the row the click selected
        QCOMPARE(dialog.localView->topLevelItemCount(), 0);
        QCOMPARE(app.read(LocalStore::FileName), QStringLiteral("\r\n"));
    }
};

QJ_WEBENGINE_TEST_MAIN(TestSharedListServer)
#include "tst_sharedlistserver.moc"
