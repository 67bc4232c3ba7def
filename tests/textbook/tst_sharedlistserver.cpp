// The textbook dialog against a shared-list server of the test's own on 127.0.0.1,
// over the real network: the page read into the view, an edited set uploaded, a
// delete sent with the administrator's credentials, and local work without a server.
#include "fakeplatform.h"
#include "localstore.h"
#include "noworksheettables.h"
#include "reportview.h"
#include "scriptedlistserver.h"
#include "tempappdir.h"
#include "textbookcontrols.h"
#include "textbookdialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {
// Upper limit in milliseconds for a wait on the network. The QTRY macros return as soon as the
// values match, so a passing run does not spend this time.
constexpr int LoadTimeout = 10000;

// Clicks with a real mouse event instead of emitting a signal. visualItemRect() gives viewport
// coordinates, so the event has to go to the viewport and not to the view. The dialog must be
// shown first, so that the rows have been laid out.
void clickRow(ReportView *view, int row)
{
    const QRect rect = view->visualItemRect(view->topLevelItem(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// Reads column 5, the server's id of each row, from top to bottom. A set added by a save has an
// empty id until the page is read again.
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
    void listsUploadsAndDeletes()
    {
        ScriptedListServer server;
        // The platform takes the address and the administrator settings from the server, so the
        // server has to exist first.
        FakePlatform platform(server.settings());
        TempAppDir app;
        // One local set, which makes the local count 2 after the first save below.
        app.write(LocalStore::FileName, QStringLiteral("人教版|小学1年级上|我的课|天、地|天地\r\n\r\n"));
        const NoWorksheetTables tables;
        TextbookDialog dialog(platform, app.dir(), tables.pinyin, tables.words, tables.strokes);
        const TextbookControls controls(dialog);
        dialog.show();

        // The page of all sets is fetched once and read into the view.
        QTRY_COMPARE_WITH_TIMEOUT(controls.allSharedView()->topLevelItemCount(), 3, LoadTimeout);
        // Rows keep the order of the page: the ids are neither sorted as numbers nor as text.
        QCOMPARE(ids(controls.allSharedView()), QStringList({"31", "7", "12"}));
        QCOMPARE(controls.allSharedView()->topLevelItem(1)->text(3), QStringLiteral("春、夏"));
        QVERIFY(!controls.sharedProgress()->isVisible());
        // The count is taken at the server, so a second fetch would show here even if the view
        // looked right.
        QCOMPARE(server.count("/qjdictall1.asp"), 1);

        // Saving a shared set unchanged keeps it locally and sends nothing.
        clickRow(controls.allSharedView(), 0);
        QCOMPARE(controls.charactersEdit()->toPlainText(), QStringLiteral("秋天"));
        controls.saveButton()->click();
        QCOMPARE(platform.prompterFake.informed, QStringList{QStringLiteral("已经存在的内容！不保存到网上数据库！")});
        // One set from the file plus the one just saved.
        QCOMPARE(controls.localView()->topLevelItemCount(), 2);
        // The list request is still the sole entry, so the upload was not even attempted.
        QCOMPARE(platform.webRecorded.sent, QStringList{QStringLiteral("/qjdictall1.asp")});

        // After an edit the set goes to the server, each value whole under its key.
        QInputMethodEvent typed;
        // The committed text goes in at the cursor, which stands at the start after a row is
        // loaded: "秋天" becomes "叶秋天", the value expected under "zi".
        typed.setCommitString(QStringLiteral("叶"));
        QCoreApplication::sendEvent(controls.charactersEdit(), &typed);
        // Unescaped, "&" and "=" would split the value into further query items and "#" would cut
        // the query off.
        controls.lessonEdit()->setText(QStringLiteral("秋 & 冬=#1"));
        controls.saveButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(server.count("/qjdict.asp"), 1, LoadTimeout);
        const QUrlQuery upload = server.lastQuery("/qjdict.asp");
        QCOMPARE(upload.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{{"chubanshe", QStringLiteral("人教版")},
                                                 {"nianji", QStringLiteral("小学1年级上")},
                                                 {"mingzi", QStringLiteral("秋 & 冬=#1")},
                                                 {"zi", QStringLiteral("叶秋天")},
                                                 {"ci", QStringLiteral("秋天 大人")}}));
        // The saved set joins the three listed ones at once, without another fetch of the page.
        QCOMPARE(controls.allSharedView()->topLevelItemCount(), 4);

        // A delete needs the administrator password; the request line holds the id alone.
        clickRow(controls.allSharedView(), 1);
        // A wrong password, answered to the prompt that the double click opens.
        platform.prompterFake.inputs.enqueue(QStringLiteral("猜的"));
        QTest::mouseDClick(controls.sharedHeading(), Qt::LeftButton);
        // The last request is still the upload, so the refused delete sent nothing.
        QVERIFY(!platform.webRecorded.sent.last().startsWith(QStringLiteral("/qjdictdel.asp")));
        QCOMPARE(controls.allSharedView()->topLevelItemCount(), 4);

        platform.prompterFake.inputs.enqueue(TestAdminPassword);
        QTest::mouseDClick(controls.sharedHeading(), Qt::LeftButton);
        // Row 1 held id 7 and leaves the view without waiting for the server. The empty id at the
        // end belongs to the set saved above.
        QCOMPARE(ids(controls.allSharedView()), QStringList({"31", "12", QString()}));
        QTRY_COMPARE_WITH_TIMEOUT(server.count("/qjdictdel.asp"), 1, LoadTimeout);
        QCOMPARE(server.targets.last(), QStringLiteral("/qjdictdel.asp?id=7"));
        QCOMPARE(server.count("/qjdictall1.asp"), 1);
        // The one message is from the unchanged save; neither the refused nor the accepted delete
        // shows another.
        QVERIFY(platform.prompterFake.informed.size() == 1);
        // The password travels as Basic credentials only, never in the request line.
        QVERIFY(server.heads.contains("\r\nAuthorization: Basic "
                                      + QByteArray("admin:" + TestAdminPassword.toUtf8()).toBase64() + "\r\n"));
        // Both spellings are searched for, since a password put into a URL would appear
        // percent-encoded.
        QVERIFY(!server.heads.contains(TestAdminPassword.toUtf8()));
        QVERIFY(!server.heads.contains(QUrl::toPercentEncoding(TestAdminPassword)));
    }

    void unreachableServerLeavesTheDialogToLocalSets()
    {
        quint16 closedPort = 0;
        {
            // Port 0 lets the system pick a free port. The probe closes it again at the end of
            // this block, so a connection to that number is refused at once instead of running
            // into a timeout.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            closedPort = probe.serverPort();
        }
        Settings settings;
        settings.listServer = QStringLiteral("http://127.0.0.1:%1").arg(closedPort);
        FakePlatform platform(settings);
        TempAppDir app;
        app.write(LocalStore::FileName, QStringLiteral("人教版|小学1年级上|我的课|天、地|天地\r\n"));
        const NoWorksheetTables tables;
        TextbookDialog dialog(platform, app.dir(), tables.pinyin, tables.words, tables.strokes);
        const TextbookControls controls(dialog);
        dialog.show();
        // Waits for the request to end, because an empty view proves nothing while it is still
        // under way.
        QTRY_COMPARE(platform.webRecorded.answered, QStringList{QStringLiteral("/qjdictall1.asp")});
        QCOMPARE(controls.allSharedView()->topLevelItemCount(), 0);
        // A failed fetch stays silent: the user is not interrupted and can go on with local sets.
        QVERIFY(platform.prompterFake.informed.isEmpty());

        clickRow(controls.localView(), 0);
        QCOMPARE(controls.charactersEdit()->toPlainText(), QStringLiteral("天地"));
        controls.deleteLocalButton()->click(); // removes the row the click selected
        QCOMPARE(controls.localView()->topLevelItemCount(), 0);
        // A file without sets still holds the line break that ends the list.
        QCOMPARE(app.read(LocalStore::FileName), QStringLiteral("\r\n"));
    }
};

QTEST_MAIN(TestSharedListServer)
#include "tst_sharedlistserver.moc"
