// The textbook dialog against the real qingjian-listserver: it fetches the server's
// page and its view shows every set exactly as stored; an edited set is uploaded once
// and comes back with its id on the next opening; a delete reaches the server only
// with the administrator password, sent as credentials.
#include "fakeplatform.h"
#include "listpage.h"
#include "noworksheettables.h"
#include "rawhttp.h"
#include "reportview.h"
#include "serverprocess.h"
#include "tempappdir.h"
#include "textbookcontrols.h"
#include "textbookdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
constexpr int LoadTimeout = 10000;
const QString Password = QStringLiteral("管理pw");

QStringList row(const ReportView *view, int index)
{
    QStringList texts;
    for (int column = 0; column < 6; ++column)
        texts.append(view->topLevelItem(index)->text(column));
    return texts;
}

void clickRow(ReportView *view, int index)
{
    const QRect rect = view->visualItemRect(view->topLevelItem(index));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// How many requests the dialog sent to path.
int sentTo(const FakePlatform &platform, const QString &path)
{
    return int(std::count_if(platform.webRecorded.sent.cbegin(), platform.webRecorded.sent.cend(),
                             [&path](const QString &target) { return QUrl(target).path() == path; }));
}

// The real server on a free loopback port, its SQLite file and its administrator
// password hash in a folder of the test's own, holding two sets.
class SchoolServer
{
public:
    bool start()
    {
        QFile ini(m_folder.filePath(QStringLiteral("listserver.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write("[General]\nAdminPasswordHash=" + Settings::hashPassword(Password).toLatin1() + '\n');
        ini.close();
        if (!m_process.start({QStringLiteral("--config"), ini.fileName(), QStringLiteral("--database"),
                              QStringLiteral("sqlite:") + m_folder.filePath(QStringLiteral("sets.sqlite"))}))
            return false;
        return get("/qjdict.asp?chubanshe=%E4%BA%BA%E6%95%99%E7%89%88&nianji=%E5%B0%8F%E5%AD%A63%E5%B9%B4%E7%BA%A7%E4%"
                   "B8%8A"
                   "&mingzi=%E7%A7%8B%E5%A4%A9&zi=%E7%A7%8B%E5%A4%A9%E5%8F%B6&ci=%E7%A7%8B%E5%A4%A9+%E5%8F%B6%E5%AD%90")
                   .status
            == 200
            && get("/qjdict.asp?chubanshe=A%26B+%3Cb%3E&nianji=1&mingzi=x%3Cy&zi=%E5%A4%A7&ci=a%20%20b").status == 200;
    }
    QString output() { return m_process.output(); }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_process.port()); }
    QList<TextbookList> sets() { return ListPage::parse(QString::fromUtf8(get("/qjdictall1.asp").body)); }
    QStringList ids()
    {
        QStringList ids;
        for (const TextbookList &set : sets())
            ids.append(set.id);
        return ids;
    }
    RawHttpResponse get(const QByteArray &target) { return rawHttpRequest(m_process.port(), "GET", target); }

private:
    QTemporaryDir m_folder;
    ServerProcess m_process;
};

// The program's settings for that server; its own copy of the administrator
// password's hash, made from typedByAdministrator.
Settings clientSettings(const SchoolServer &server, const QString &typedByAdministrator = Password)
{
    Settings settings;
    settings.listServer = server.origin();
    settings.adminPasswordHash = Settings::hashPassword(typedByAdministrator);
    return settings;
}
} // namespace

class TestDialogWithServer : public QObject
{
    Q_OBJECT
private slots:
    void showsStoredSetsAndUploadsEditedOnesOnce()
    {
        SchoolServer server;
        QVERIFY2(server.start(), qPrintable(server.output()));
        FakePlatform platform(clientSettings(server));
        TempAppDir app;
        {
            const NoWorksheetTables tables;
            TextbookDialog dialog(platform, app.dir(), tables.pinyin, tables.words, tables.strokes);
            const TextbookControls controls(dialog);
            dialog.show();
            QTRY_COMPARE_WITH_TIMEOUT(controls.allSharedView()->topLevelItemCount(), 2, LoadTimeout);
            QCOMPARE(row(controls.allSharedView(), 0),
                     QStringList({"人教版", "小学3年级上", "秋天", "秋天叶", "秋天 叶子", "1"}));
            QCOMPARE(row(controls.allSharedView(), 1), QStringList({"A&B <b>", "1", "x<y", "大", "a  b", "2"}));

            // A shared set, edited, goes back to the server as a new one.
            clickRow(controls.allSharedView(), 0);
            QCOMPARE(controls.charactersEdit()->toPlainText(), QStringLiteral("秋天叶"));
            QInputMethodEvent typed;
            typed.setCommitString(QStringLiteral("冬雪"));
            QCoreApplication::sendEvent(controls.charactersEdit(), &typed);
            controls.lessonEdit()->setText(QStringLiteral("冬 & 雪=#1 100%"));
            controls.saveButton()->click();
            QTRY_COMPARE_WITH_TIMEOUT(server.sets().size(), 3, LoadTimeout);
            const TextbookList uploaded = server.sets().last();
            QCOMPARE(uploaded.lesson, QStringLiteral("冬 & 雪=#1 100%"));
            QCOMPARE(uploaded.edition, QStringLiteral("人教版"));
            QVERIFY(uploaded.characters.contains(QStringLiteral("冬雪")));
            QCOMPARE(controls.allSharedView()->topLevelItemCount(), 3);
            // Nothing is sent a second time.
            QCOMPARE(sentTo(platform, QStringLiteral("/qjdict.asp")), 1);
        }

        // The next opening lists the upload under the id the server gave it.
        const NoWorksheetTables tables;
        TextbookDialog reopened(platform, app.dir(), tables.pinyin, tables.words, tables.strokes);
        reopened.show();
        ReportView *reopenedList = TextbookControls(reopened).allSharedView();
        QTRY_COMPARE_WITH_TIMEOUT(reopenedList->topLevelItemCount(), 3, LoadTimeout);
        QCOMPARE(row(reopenedList, 2).mid(2), QStringList({"冬 & 雪=#1 100%", "冬雪秋天叶", "秋天 叶子", "3"}));
    }

    void deleteReachesTheServerOnlyWithItsPassword_data()
    {
        QTest::addColumn<QString>("programPassword");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QStringList>("idsLeft");
        QTest::newRow("right") << Password << Password << true << QStringList{"2"};
        // The program's own check stops a wrong password before anything is sent.
        QTest::newRow("wrong") << Password << QStringLiteral("猜的") << false << QStringList{"1", "2"};
        // A program whose stored password the server does not share is refused there.
        QTest::newRow("not the server's")
            << QStringLiteral("旧密码") << QStringLiteral("旧密码") << true << QStringList{"1", "2"};
    }
    void deleteReachesTheServerOnlyWithItsPassword()
    {
        QFETCH(QString, programPassword);
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        QFETCH(QStringList, idsLeft);
        SchoolServer server;
        QVERIFY2(server.start(), qPrintable(server.output()));
        FakePlatform platform(clientSettings(server, programPassword));
        TempAppDir app;
        const NoWorksheetTables tables;
        TextbookDialog dialog(platform, app.dir(), tables.pinyin, tables.words, tables.strokes);
        const TextbookControls controls(dialog);
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(controls.allSharedView()->topLevelItemCount(), 2, LoadTimeout);

        clickRow(controls.allSharedView(), 0);
        platform.prompterFake.inputs.enqueue(typed);
        QTest::mouseDClick(controls.sharedHeading(), Qt::LeftButton);
        QCOMPARE(controls.allSharedView()->topLevelItemCount(), sent ? 1 : 2);
        QCOMPARE(sentTo(platform, QStringLiteral("/qjdictdel.asp")), sent ? 1 : 0);
        // The server's word decides: its page follows a delete within moments.
        if (sent)
            QTRY_VERIFY_WITH_TIMEOUT(platform.webRecorded.answered.last().startsWith(QStringLiteral("/qjdictdel.asp")),
                                     LoadTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(server.ids(), idsLeft, LoadTimeout);
        QVERIFY(platform.prompterFake.informed.isEmpty());
    }
};

QTEST_MAIN(TestDialogWithServer)
#include "tst_dialogwithserver.moc"
