/*
 * Brings the dictation window up in a fixture that records speech, then reads its controls, list
 * models, timers and accessible texts. Each test builds its own fixture and writes record files,
 * the inventory or settings into it before open(), so that the window meets them while it starts.
 * After that the tests either read the state at once or turn the event loop with a QTRY macro,
 * which start-up steps driven by timers or by the network need. List 0 starts at number 6729, so a
 * number's row there is 6729 minus the number.
 */
#include "dictationwindowfixture.h"

#include "buttonbar.h"
#include "strokedatafile.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

namespace {
// What a screen reader hears of a control: its name and its description.
QStringList heard(QWidget *control)
{
    // Qt keeps the interface in its own cache, so it is not deleted here.
    const QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(control);
    return {heard->text(QAccessible::Name), heard->text(QAccessible::Description)};
}
} // namespace

// The dictation window as it comes up: its first choices, the board, what a screen
// reader hears and the order of the start-up steps.
class TestDictationStartup : public QObject
{
    Q_OBJECT
private slots:
    void theFirstTipIsSpokenAt500ms()
    {
        DictationWindowFixture f;
        // Started before open(), so the 500 ms are counted from the beginning of opening and not
        // from the moment the window is up.
        QElapsedTimer clock;
        clock.start();
        f.open(false);
        QVERIFY(f.platform.speech.spoken.isEmpty());
        // The voice exists before anything is spoken; exactly one is created while the window
        // opens.
        QCOMPARE(f.platform.voicesCreated, 1);
        // The macro runs the event loop until the tip arrives, at most 2 s; without a running loop
        // no timer could fire.
        QTRY_COMPARE_WITH_TIMEOUT(f.platform.speech.spoken, QStringList{DictationSession::FirstTip}, 2000);
        QVERIFY(clock.elapsed() >= 500);
    }

    // The welcome page of the resources site, in a page of its own encoding, drawn
    // without a web engine: from the data files, or from a web host.
    void tipsPageShowsTheWelcomePageOnceShown_data()
    {
        QTest::addColumn<bool>("onAWebHost");
        QTest::newRow("data files") << false;
        QTest::newRow("web host") << true;
    }
    void tipsPageShowsTheWelcomePageOnceShown()
    {
        QFETCH(bool, onAWebHost);
        // The bytes are GB18030, which contains GBK, so they agree with the charset in the meta
        // tag. Read as UTF-8 the text would not match.
        const QByteArray page = QStringEncoder("GB18030").encode(QStringLiteral(
            "<html><head><meta charset=\"gbk\"><title>欢迎</title></head><body><p>春眠不觉晓</p></body></html>"));
        // The directory and the host are declared before the fixture and therefore outlive the
        // window that reads from them.
        QTemporaryDir site;
        QFile file(site.filePath(QStringLiteral("hzz1.htm")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(page) == page.size());
        // Closing flushes the buffered bytes, so the whole page is on disk before the window
        // opens.
        file.close();
        QTcpServer host;
        if (onAWebHost) {
            // No port is given, so the system picks a free one; serverPort() is valid only after
            // this call.
            QVERIFY(host.listen(QHostAddress::LocalHost));
            connect(&host, &QTcpServer::newConnection, &host, [&host, page] {
                QTcpSocket *client = host.nextPendingConnection();
                connect(client, &QTcpSocket::readyRead, client, [client, page] {
                    // The request is read and ignored: whatever path is asked for, the answer is
                    // the same page.
                    client->readAll();
                    // The header names no charset, which leaves the meta tag as the only word on
                    // the encoding. Content-Length counts encoded bytes, since page is a
                    // QByteArray.
                    client->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                                  + QByteArray::number(page.size()) + "\r\n\r\n" + page);
                    // Closes only after the pending bytes have been written, so the answer is not
                    // cut short.
                    client->disconnectFromHost();
                });
            });
        }
        DictationWindowFixture f;
        f.platform.mutableSettings().resourcesSite = onAWebHost
            ? QStringLiteral("http://127.0.0.1:%1").arg(host.serverPort())
            : QUrl::fromLocalFile(site.path()).toString();
        f.open();
        const auto *tips = f.part<QTextBrowser>(QStringLiteral("tipsPage"));
        // Only the body text is compared; the title goes into the accessible name checked next.
        // The host lives in this thread and can answer only while the event loop runs, as it does
        // here.
        QTRY_COMPARE(tips->toPlainText(), QStringLiteral("春眠不觉晓"));
        QCOMPARE(QStringList({tips->accessibleName(), tips->accessibleDescription()}),
                 QStringList({QStringLiteral("欢迎"), QStringLiteral("软件使用提示")}));
        QVERIFY(f.platform.panesMade.isEmpty());
    }

    void barLeadsEverywhereButHere()
    {
        DictationWindowFixture f;
        DictationWindow &form = f.open(false);
        // It opens at its smallest size and may grow.
        QCOMPARE(form.size(), form.minimumSize());
        QVERIFY(form.maximumSize().width() > form.width());
        const auto *bar = f.part<ButtonBar>(QStringLiteral("buttonBar"));
        QVERIFY(!bar->buttonFor(Destination::Dictation)->isEnabled());
        // Attached before the clicks, because a spy records only what is emitted after it is made.
        QSignalSpy navigate(&form, &DictationWindow::navigate);
        bar->buttonFor(Destination::StrokeBrowser)->click();
        bar->buttonFor(Destination::Review)->click(); // nothing due: the window's own business
        QCOMPARE(navigate.size(), 1);
        QCOMPARE(navigate.first().first().value<Destination>(), Destination::StrokeBrowser);
    }

    // Manual mode, reveal by a gesture only, and 会写 as the mark to submit.
    void firstChoicesAreManualGestureAndRight()
    {
        DictationWindowFixture f;
        f.open();
        // All three belong to the test mode, so manual mode starts with them disabled.
        for (const char *testCommand : {"startTestButton", "clearBlueButton", "printTestButton"})
            QVERIFY(!f.button(QString::fromLatin1(testCommand))->isEnabled());
        QVERIFY(!f.part<QLineEdit>(QStringLiteral("autoIntervalEdit"))->isEnabled());
        QCOMPARE(f.part<QLineEdit>(QStringLiteral("autoIntervalEdit"))->text(), "10");

        f.clickNumber(6727);
        const auto *revealTimer = f.part<QTimer>(QStringLiteral("revealTimer"));
        const auto *autoTimer = f.part<QTimer>(QStringLiteral("autoTimer"));
        // A dictated item starts neither timer: the reveal waits for a gesture and the next item
        // for the user.
        QVERIFY(!revealTimer->isActive());
        QVERIFY(!autoTimer->isActive());
        // No mark was chosen beforehand, so green shows which option is preselected.
        f.button(QStringLiteral("submitButton"))->click();
        QCOMPARE(f.markOf(6727), MarkGreen);
    }

    // Each control is heard by its own text or caption, never by the caption of the
    // frame around it; labels whose text changes say what they are.
    void screenReaderHearsEachControlByItsOwnName()
    {
        DictationWindowFixture f;
        DictationWindow &form = f.open(false);
        const QString frameCaption = f.part<QGroupBox>(QStringLiteral("dictationFrame"))->title();
        for (QWidget *control : form.findChildren<QWidget *>()) {
            // The frame itself is left out, since its own title is its proper name.
            if (control->objectName() != QStringLiteral("dictationFrame"))
                QVERIFY2(heard(control).first() != frameCaption, control->metaObject()->className());
        }
        for (QGroupBox *frame : form.findChildren<QGroupBox *>())
            QCOMPARE(heard(frame).first(), frame->title());
        // Before the first dictation the label has no text and so no name; the description alone
        // tells what it is.
        QCOMPARE(heard(f.pinyinLabels()[0]), (QStringList{"", "拼音"}));
        QCOMPARE(heard(f.hintLabels()[0]), (QStringList{"", "提示"}));
        QVERIFY(f.hintLabels()[0]->isHidden());
        QCOMPARE(heard(f.tiles()[0]).last(), "汉字");
        QCOMPARE(heard(f.row(QStringLiteral("words"))).first(), "词组");
    }

    // Tab meets the controls as a reader does: the writing pad stands right of the
    // option frames.
    void tabReachesTheWritingPadAfterTheOptionFrames()
    {
        DictationWindowFixture f;
        f.platform.mutableSettings().showWritingPad = true;
        const StrokeDataFile strokes(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
        f.open(false, &strokes);
        QWidget *next = f.button(QStringLiteral("printTestButton"));
        // Labels and frames are in the focus chain too, so widgets that do not take Tab are passed
        // over. Only the focus policy is looked at, not whether a control is enabled.
        do
            next = next->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus));
        QCOMPARE(next->parentWidget()->objectName(), QStringLiteral("writingPad"));
    }

    void boardListsRunFromTopToBottom()
    {
        DictationWindowFixture f;
        f.open(false);
        const auto numberAt = [&f](int list, int row) {
            return f.list(list)->model()->index(row, 0).data().toString();
        };
        // List 0 runs from 6729 down to 6000, which makes 730 rows; list 12 holds the 500 numbers
        // from 499 to 0.
        QCOMPARE(f.list(0)->model()->rowCount(), 730);
        QCOMPARE(numberAt(0, 0), "6729");
        QCOMPARE(numberAt(0, 729), "6000");
        QCOMPARE(numberAt(12, 0), "499");
        QCOMPARE(numberAt(12, 499), "0");
        QCOMPARE(heard(f.list(0)).first(), "最容易");
        QCOMPARE(heard(f.list(12)).first(), "最生僻4");
        QCOMPARE(heard(f.list(13)).first(), "生字框");
        QCOMPARE(f.list(13)->model()->rowCount(), 0);
        QCOMPARE(f.list(0)->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), "6729");
    }

    void polyphonesAreRedAndLookedUpNumbersBold()
    {
        DictationWindowFixture f;
        f.open(false);
        const auto itemOf = [&f](int number) {
            return f.list(0)->model()->index(DictationWindowFixture::rowOf(number), 0);
        };
        QCOMPARE(itemOf(6729).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)); // 的
        QCOMPARE(itemOf(6728).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)); // 大
        // An invalid value leaves the colour to the view, so a plain character has no colour of
        // its own.
        QVERIFY(!itemOf(6727).data(Qt::ForegroundRole).isValid()); // 我

        QVERIFY(!itemOf(6727).data(Qt::FontRole).value<QFont>().bold());
        f.part<QLineEdit>(QStringLiteral("lookupEdit"))->setText(QStringLiteral("我"));
        f.button(QStringLiteral("lookupButton"))->click();
        QVERIFY(itemOf(6727).data(Qt::FontRole).value<QFont>().bold());
        // An editable item could open an editor on a double click, which is the gesture that
        // reveals a character.
        QVERIFY(!(itemOf(6727).flags() & Qt::ItemIsEditable));
    }

    // A hand-edited record: breaks and spaces do not shift the digits; letters and
    // digits beyond 4 leave an item unmarked. Marked items show an icon.
    void recordFileGivesTheMarks()
    {
        DictationWindowFixture f;
        // Without breaks and spaces this reads 2, 3, a, 5, 4 for 6729 down to 6725. The a and the
        // 5 still use up their places, so 4 falls on 6725, and 6724 has no digit left.
        f.app.write(Record::FileName, QStringLiteral("2 \r\n3a5\r\n 4\r\n"));
        f.open(false);
        QCOMPARE(f.markOf(6729), MarkGreen);
        QCOMPARE(f.markOf(6728), MarkRed);
        QCOMPARE(f.markOf(6727), MarkUnset);
        QCOMPARE(f.markOf(6726), MarkUnset);
        QCOMPARE(f.markOf(6725), MarkBlue);
        QCOMPARE(f.markOf(6724), MarkUnset);
        const QAbstractItemModel *model = f.list(0)->model();
        QVERIFY(model->index(0, 0).data(Qt::DecorationRole).value<QIcon>().availableSizes().contains(QSize(16, 16)));
        // Row 2 is 6727, left unmarked by the letter, so it has no icon at all.
        QVERIFY(!model->index(2, 0).data(Qt::DecorationRole).isValid());
    }

    // Missing files and a short inventory load silently.
    void missingFilesGiveEmptyParts()
    {
        DictationWindowFixture f(false);
        // Two characters cannot reach the numbers of list 0, which stays empty, while list 1 still
        // has its 500 rows.
        f.app.write(CharacterInventory::FileName, QStringLiteral("的\r\n大"));
        f.open();
        QCOMPARE(f.list(0)->model()->rowCount(), 0);
        QCOMPARE(f.list(1)->model()->rowCount(), 500);
        f.click(1, 0); // 5999, no character
        QCOMPARE(f.state.currentEntry, QString());
        // The click counts as a choice of list even though there is no character to dictate or
        // speak.
        QCOMPARE(f.state.currentList, 1);
        QCOMPARE(f.row(QStringLiteral("words"))->text(0), " ");
        QVERIFY(f.platform.speech.spoken.isEmpty());
    }
};

// Widgets, fonts and accessibility need a full QApplication, which this macro creates.
QTEST_MAIN(TestDictationStartup)
#include "tst_dictationstartup.moc"
