/*
 * Runs the platform's services against real dialogs, a loopback HTTP server and the plugin
 * libraries, and checks what a learner would see or get. A dialog call blocks the test, so the
 * answer is armed beforehand: a timer fires inside the dialog's own event loop, records what is on
 * screen and presses a button, and the test compares the records once the call has returned. Web
 * replies come later through a callback, so those tests spin the event loop until the expected
 * number has arrived. The plugin tests also check that a library is absent before its first use
 * and present after it.
 */
#include "browserpane.h"
#include "browserpanes.h"
#include "clockrandom.h"
#include "fakeservices.h"
#include "loadedlibraries.h"
#include "messageboxprompter.h"
#include "printing.h"
#include "qtplatform.h"
#include "speakorreport.h"
#include "speechvoice.h"
#include "testmain.h"
#include "webrequests.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Acts on the first modal dialog once it is up, as the learner would.
void whenDialogShows(std::function<void(QDialog *)> act)
{
    // The timer has no parent and outlives this function. It has to be started before the call
    // that opens the dialog, because that call does not return until the dialog closes.
    auto *poll = new QTimer;
    // The action is copied into the lambda since the parameter is gone by the first tick. What the
    // action itself captures by reference stays valid, as its test is still blocked in the dialog
    // call.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            if (dialog->isVisible()) {
                // Stopped before acting, so that an action that runs events cannot be entered
                // again by the next tick. The timer is emitting its own signal here, hence
                // deleteLater rather than delete.
                poll->stop();
                poll->deleteLater();
                act(dialog);
            }
        }
    });
    poll->start(20);
}

// Sorted, so that a comparison does not depend on how the desktop style orders its buttons. By
// code unit 否 (U+5426) comes before 是 (U+662F), the order the yes/no test expects.
QStringList buttonTexts(QDialog *dialog)
{
    QStringList texts;
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts << button->text();
    texts.sort();
    return texts;
}

// The caption has to match exactly: a mnemonic ampersand or an added space makes it another text.
// Null if no button has it.
QAbstractButton *buttonNamed(QDialog *dialog, const QString &text)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// All tests share one process, and a plugin stays loaded once it is used. The checks that a
// library is not loaded yet therefore hold only while no earlier test sends a request or prints.
class TestQtPlatform : public QObject
{
    Q_OBJECT

private slots:
    void messagesCarryTheirTitles_data()
    {
        QTest::addColumn<bool>("announce");
        QTest::addColumn<QString>("title");
        // Both kinds of message show the same text and the same single button; the window title
        // alone tells them apart.
        QTest::newRow("inform") << false << QStringLiteral("提示");
        QTest::newRow("announce") << true << QStringLiteral("青简");
    }

    void messagesCarryTheirTitles()
    {
        QFETCH(bool, announce);
        QFETCH(QString, title);
        MessageBoxPrompter prompter;
        QString seenTitle, seenText;
        QStringList seenButtons;
        // Everything is read before the click, since the click closes the dialog and lets the
        // prompter return.
        whenDialogShows([&](QDialog *dialog) {
            seenTitle = dialog->windowTitle();
            seenText = static_cast<QMessageBox *>(dialog)->text();
            seenButtons = buttonTexts(dialog);
            buttonNamed(dialog, QStringLiteral("确定"))->click();
        });
        const QString text = QStringLiteral("请安装中文语音库");
        // Returns after the click above. A call that did not wait for the dialog would leave the
        // recorded strings empty and fail the comparisons.
        announce ? prompter.announce(text) : prompter.inform(text);
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenText, text);
        QCOMPARE(seenButtons, QStringList{QStringLiteral("确定")});
    }

    void askAnswersYesAndNo_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << QStringLiteral("是") << true;
        QTest::newRow("no") << QStringLiteral("否") << false;
    }

    void askAnswersYesAndNo()
    {
        QFETCH(QString, press);
        QFETCH(bool, answer);
        MessageBoxPrompter prompter;
        QString seenTitle;
        QStringList seenButtons;
        whenDialogShows([&](QDialog *dialog) {
            seenTitle = dialog->windowTitle();
            seenButtons = buttonTexts(dialog);
            // Pressing the button by its caption ties the words to the result: swapped captions
            // would turn the answer round.
            buttonNamed(dialog, press)->click();
        });
        QCOMPARE(prompter.ask(QStringLiteral("确实要删除吗？")), answer);
        QCOMPARE(seenTitle, QStringLiteral("提示"));
        QCOMPARE(seenButtons, (QStringList{QStringLiteral("否"), QStringLiteral("是")}));
    }

    // A key pressed without reading answers with the default button: Yes for an
    // ordinary question, No before a deletion.
    void aKeyPressedBlindAnswersTheDefault_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answer");
        // Enter goes to the default button and Space to the one with the focus, so the two
        // deletion rows check that neither leads to Yes.
        QTest::newRow("question, Enter") << false << int(Qt::Key_Return) << true;
        QTest::newRow("deletion, Enter") << true << int(Qt::Key_Return) << false;
        QTest::newRow("deletion, Space") << true << int(Qt::Key_Space) << false;
    }

    void aKeyPressedBlindAnswersTheDefault()
    {
        QFETCH(bool, deletion);
        QFETCH(int, key);
        QFETCH(bool, answer);
        MessageBoxPrompter prompter;
        whenDialogShows([key](QDialog *dialog) {
            // The key goes where a keyboard would send it, to the widget with the focus. The
            // dialog itself receives it if nothing inside has the focus.
            QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(target, Qt::Key(key));
        });
        const QString question = QStringLiteral("红色表示这些字你不会写！你确定要删除所有红色标记吗？");
        QCOMPARE(deletion ? prompter.confirmDeletion(question) : prompter.ask(question), answer);
    }

    void inputBoxReturnsTypedTextOrNothing_data()
    {
        QTest::addColumn<bool>("secret");
        QTest::addColumn<bool>("accept");
        QTest::newRow("typed") << false << true;
        QTest::newRow("password") << true << true;
        QTest::newRow("cancelled") << false << false;
    }

    void inputBoxReturnsTypedTextOrNothing()
    {
        QFETCH(bool, secret);
        QFETCH(bool, accept);
        MessageBoxPrompter prompter;
        QString seenTitle;
        // Starts as a mode that no row expects, so an action that did not run cannot pass for a
        // normal or a password field.
        QLineEdit::EchoMode seenEcho = QLineEdit::NoEcho;
        whenDialogShows([&](QDialog *dialog) {
            seenTitle = dialog->windowTitle();
            // The field is looked up through the focus, which also checks that the learner can
            // type at once without clicking into it.
            auto *edit = qobject_cast<QLineEdit *>(dialog->focusWidget());
            QVERIFY(edit);
            seenEcho = edit->echoMode();
            // Typed in the cancelled row too: the empty result there shows that cancelling
            // discards text already entered.
            edit->setText(QStringLiteral("人教版 一年级"));
            buttonNamed(dialog, accept ? QStringLiteral("确定") : QStringLiteral("取消"))->click();
        });
        // The optional keeps a cancelled box apart from one accepted with an empty text.
        const std::optional<QString> typed =
            prompter.inputBox(QStringLiteral("请输入密码"), QStringLiteral("管理"), secret);
        QCOMPARE(seenTitle, QStringLiteral("管理"));
        QCOMPARE(seenEcho, secret ? QLineEdit::Password : QLineEdit::Normal);
        QCOMPARE(typed.has_value(), accept);
        if (accept)
            QCOMPARE(*typed, QStringLiteral("人教版 一年级"));
    }

    void drawsStayBelowOne()
    {
        // A fixed seed makes the run repeatable, so the spread checked below does not vary from
        // run to run.
        ClockRandom random(42);
        double lowest = 1, highest = 0;
        QSet<int> tenths;
        for (int i = 0; i < 100000; ++i) {
            const double r = random.next();
            QVERIFY(r >= 0 && r < 1);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
            // Sorts the draws into ten equal ranges: 0.37 goes to 3 and 0.999 to 9. A draw of 1
            // would open an eleventh.
            tenths.insert(int(r * 10));
        }
        QCOMPARE(tenths.size(), 10);
        // Of 100000 even draws about 100 fall below 0.001 and as many above 0.999, so both ends
        // are reached with ample margin.
        QVERIFY(lowest < 0.001 && highest > 0.999);
    }

    void clockSeedsDiffer()
    {
        const double first = ClockRandom().next();
        // Two generators made in quick succession may start alike, so new ones are made until the
        // first draw differs.
        QTRY_VERIFY(ClockRandom().next() != first);
        // With the seed given, the sequence is fixed: equal seeds give equal draws.
        ClockRandom a(7), b(7);
        QCOMPARE(a.next(), b.next());
    }

    void platformHandsOutItsServices()
    {
        Settings settings;
        settings.resourcesSite = QStringLiteral("http://127.0.0.1:1");
        QtPlatform platform(settings);
        QCOMPARE(platform.settings().resourcesSite, settings.resourcesSite);
        QVERIFY(platform.createVoice());
        QWidget window;
        // The window is the parent of both the pane and its view, so it frees them if a check ends
        // the test early.
        BrowserPane *pane = platform.panes().createPane(&window);
        QVERIFY(pane && pane->view());
        QCOMPARE(pane->view()->parentWidget(), &window);
        QCOMPARE(pane->parent(), &window);
        // A QPointer turns null when its widget is destroyed, which makes the deletion visible
        // without touching freed memory.
        const QPointer<QWidget> view = pane->view();
        delete pane; // the view goes with its pane
        QVERIFY(!view);
        QVERIFY(dynamic_cast<MessageBoxPrompter *>(&platform.prompter()));
    }

    // HTTP comes from the plugin, loaded with the first request: an answer arrives
    // with its type and body; a refused connection and an error status fail; a
    // caller gone before the answer hears nothing.
    void requestsGoThroughTheNetworkPlugin()
    {
        QTcpServer host;
        // Without a port number the system picks a free one, which is read back for the site
        // address below.
        QVERIFY(host.listen(QHostAddress::LocalHost));
        // Records what reached the server, apart from what reached the callers. The two differ for
        // a refused connection and for a caller that is gone.
        QByteArrayList requests;
        connect(&host, &QTcpServer::newConnection, &host, [&] {
            QTcpSocket *client = host.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [client, &requests] {
                const QByteArray request = client->readAll();
                requests.append(request);
                client->write(
                    request.startsWith("GET /missing")
                        ? QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
                        : QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=gbk\r\n"
                                     "Content-Length: 2\r\nConnection: close\r\n\r\nok"));
                // Closes after the written bytes have been sent, so the answer is not cut off.
                client->disconnectFromHost();
            });
        });
        const QString site = QStringLiteral("http://127.0.0.1:%1").arg(host.serverPort());
        QtPlatform platform{Settings()};
        // Creating the platform must not load the library; the first request does.
        QVERIFY(!libraryLoaded("qingjian-network.so"));

        QList<WebRequests::Reply> replies;
        const auto keep = [&replies](const WebRequests::Reply &reply) { replies.append(reply); };
        platform.web().get(QUrl(site + QStringLiteral("/page")), QByteArrayLiteral("Basic YTpi"), this, {}, keep);
        QVERIFY(replies.isEmpty()); // never before the call returns
        // Runs the event loop while waiting. Server and client live in this same thread, so a
        // plain blocking wait would leave the request unanswered.
        QTRY_COMPARE(replies.size(), 1);
        QVERIFY(libraryLoaded("qingjian-network.so"));
        QVERIFY(replies[0].ok);
        QCOMPARE(replies[0].contentType, QByteArray("text/html; charset=gbk"));
        QCOMPARE(replies[0].body, QByteArray("ok"));
        // The line breaks on both sides show that the value is sent unchanged as a whole header
        // line.
        QVERIFY(requests.value(0).contains("\r\nAuthorization: Basic YTpi\r\n"));

        platform.web().get(QUrl(site + QStringLiteral("/missing")), {}, this, {}, keep);
        platform.web().get(QUrl(QStringLiteral("http://127.0.0.1:1/")), {}, this, {}, keep);
        // The error status and the refused connection may finish in either order, so both replies
        // are checked for failure and neither is tied to its request.
        QTRY_COMPARE(replies.size(), 3);
        QVERIFY(!replies[1].ok && !replies[2].ok);

        auto *gone = new QObject;
        platform.web().get(QUrl(site + QStringLiteral("/page")), {}, gone, {}, keep);
        // Deleted before the event loop runs again, hence before the answer can be delivered.
        delete gone;
        // The third request to arrive is the one of the deleted caller; the refused one never
        // reached this server.
        QTRY_COMPARE(requests.size(), 3);
        // A request sent once the server has answered the first is answered after it:
        // its failure is the only reply that comes.
        platform.web().get(QUrl(site + QStringLiteral("/missing")), {}, this, {}, keep);
        QTRY_COMPARE(replies.size(), 4);
        // Had the deleted caller's page been delivered, it would be the fourth reply, and a
        // successful one.
        QVERIFY(!replies[3].ok);
        // Two pages and two missing ones. The refused request makes the count of calls five.
        QCOMPARE(requests.size(), 4);
    }

    // Printing comes from the plugin, loaded with the first print: the dialog offers
    // a printer set up for the sheet; printing draws on it, cancelling draws nothing.
    void printsThroughThePrintingPlugin()
    {
        QtPlatform platform{Settings()};
        QWidget window;
        QTemporaryDir out;
        const QString printed = out.filePath(QStringLiteral("sheet.pdf"));
        int painted = 0;
        const auto paint = [&painted](QPagedPaintDevice &printer) {
            // The painter is a temporary that ends with the statement, so drawing is finished
            // before the printer is used further.
            QPainter(&printer).drawText(10, 10, QStringLiteral("山"));
            ++painted;
        };
        const auto answer = [&](bool accept) {
            // The zero timer fires in the event loop of the print dialog. The flag is captured by
            // value because the parameter is gone by then; the rest belongs to the test, which is
            // still waiting.
            QTimer::singleShot(0, [&, accept] {
                auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QCOMPARE(dialog->printer()->pageLayout().pageSize().id(), QPageSize::A5);
                QCOMPARE(dialog->printer()->docName(), QStringLiteral("练习纸"));
                // Sends the output to a file in the temporary folder, so no real printer is
                // needed. It is set on the dialog's own printer, the one the sheet is then drawn
                // on.
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setOutputFileName(printed);
                dialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
            });
        };
        QVERIFY(!libraryLoaded("qingjian-printing.so"));
        answer(false);
        QVERIFY(!platform.printing().print(QPageSize(QPageSize::A5), QStringLiteral("练习纸"), &window, paint));
        // Loaded even though the print was cancelled, as the dialog already comes from the plugin.
        QVERIFY(libraryLoaded("qingjian-printing.so"));
        QCOMPARE(painted, 0);
        // Armed again for the second dialog, since each call answers one.
        answer(true);
        QVERIFY(platform.printing().print(QPageSize(QPageSize::A5), QStringLiteral("练习纸"), &window, paint));
        QCOMPARE(painted, 1);
        // A missing file has size 0 as well, so this also checks that the file was written.
        QVERIFY(QFileInfo(printed).size() > 0);
    }

    // CI has no sound server: speaking then neither fails nor asks the learner to
    // install a voice, click after click, whichever voice the settings choose.
    void speaksOnWithoutASoundServer_data()
    {
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QString>("voiceFile");
        QTest::newRow("recorded") << true << QStringLiteral(QJ_DATA_DIR "/voice.dat");
        QTest::newRow("synthetic") << false << QStringLiteral(QJ_DATA_DIR "/voice.dat");
        QTest::newRow("voice file missing") << true << QStringLiteral("/nonexistent/voice.dat");
    }
    void speaksOnWithoutASoundServer()
    {
        QFETCH(bool, recorded);
        QFETCH(QString, voiceFile);
        Settings settings;
        settings.recordedVoice = recorded;
        QtPlatform platform(settings, voiceFile);
        // Two voices from one platform take turns below, so neither may spoil the other's next
        // call.
        const std::unique_ptr<SpeechVoice> dictation = platform.createVoice();
        const std::unique_ptr<SpeechVoice> browser = platform.createVoice();
        FakePrompter prompter;
        for (int click = 0; click < 3; ++click) {
            QVERIFY(speakOrReport(*dictation, prompter, QStringLiteral("da4。大人的 da4")));
            QVERIFY(speakOrReport(*browser, prompter, QStringLiteral("大")));
        }
        // Success alone is not enough: after six spoken texts the prompter must not have been
        // given a message either.
        QVERIFY(prompter.informed.isEmpty());
    }
};

QJ_WEBENGINE_TEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
