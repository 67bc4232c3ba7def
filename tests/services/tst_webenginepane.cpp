/*
 * Drives a real WebEnginePane in a shown window and checks what it reports about navigation, page
 * text, mouse releases and script dialogs. init() builds a fresh window and pane for each case and
 * cleanup() destroys them, while the temporary directory and page counter live as long as the test
 * object. Several cases go through loadPage(), which writes a page to disk, navigates to it and
 * waits for documentComplete; they then query the page through paneBody() or evaluateInPane(). The
 * engine works asynchronously, so a signal spy has to exist before the action it observes.
 */
#include "paneprobe.h"
#include "targeturl.h"
#include "testmain.h"
#include "webenginepane.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <memory>

namespace { } // namespace

class TestWebEnginePane : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(600, 400);
        // The window is passed as parent and takes the pane with it, so this raw pointer is good
        // until window.reset().
        pane = new WebEnginePane(window.get());
        pane->view()->setGeometry(0, 0, 600, 400);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    void targetUrls_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("local path") << QStringLiteral("/tmp/青简 1/help.htm")
                                    << QByteArray("file:///tmp/%E9%9D%92%E7%AE%80%201/help.htm");
        QTest::newRow("Chinese query") << QStringLiteral("http://127.0.0.1/qjdict.asp?name=第一课")
                                       << QByteArray("http://127.0.0.1/qjdict.asp?name=%E7%AC%AC%E4%B8%80%E8%AF%BE");
        // Escapes already present must pass unchanged: encoding the percent sign again would turn
        // %E6 into %25E6 and ask for a different text.
        QTest::newRow("encoded query kept") << QStringLiteral("http://h/s?wd=%E6%B1%89&select=0&tn=")
                                            << QByteArray("http://h/s?wd=%E6%B1%89&select=0&tn=");
        // The space is escaped, but & has to stay as it is because it separates the parameters
        // word and select.
        QTest::newRow("space and ampersand") << QStringLiteral("http://h/baidu?word=a b&c&select=0")
                                             << QByteArray("http://h/baidu?word=a%20b&c&select=0");
        QTest::newRow("file URL") << QStringLiteral("file:///tmp/print.htm") << QByteArray("file:///tmp/print.htm");
    }

    void targetUrls()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, wire);
        QCOMPARE(targetUrl(target).toEncoded(), wire);
    }

    void loadsLocalFileAndReadsBody()
    {
        const QString page = writePage(QStringLiteral("<p>大人的大</p>"));
        QSignalSpy complete(pane, &BrowserPane::documentComplete);
        QSignalSpy progress(pane, &BrowserPane::progressChange);
        pane->navigate(page);
        QVERIFY(complete.wait(20000));
        QCOMPARE(complete.first().first().toUrl(), QUrl::fromLocalFile(page));
        QCOMPARE(QUrl(pane->locationUrl()), QUrl::fromLocalFile(page));
        QVERIFY(!progress.isEmpty());
        // Whatever steps came before, the last report must be a full bar, 100 of 100.
        QCOMPARE(progress.last(), (QVariantList{100, 100}));
        QCOMPARE(paneBody(*pane).trimmed(), QStringLiteral("<p>大人的大</p>"));
    }

    void reloadCompletesWithoutNotice()
    {
        loadPage(QStringLiteral("<p>list</p>"));
        auto *view = qobject_cast<QWebEngineView *>(pane->view());
        // documentComplete is expected to stay silent on a reload, so the end of the load has to
        // be observed on the page itself.
        QSignalSpy finished(view->page(), &QWebEnginePage::loadFinished);
        QSignalSpy complete(pane, &BrowserPane::documentComplete);
        pane->refresh();
        // The pane heard loadFinished before the spy did.
        QVERIFY(finished.wait(20000));
        QCOMPARE(complete.count(), 0);
        // The next navigation reports again.
        loadPage(QStringLiteral("<p>next</p>"));
    }

    void writtenBodyIsReadBackVerbatim()
    {
        loadPage(QStringLiteral("<p>old</p>"));
        // Quotes, backslashes, a closing script tag and a line break must not end
        // the script's string early.
        const QString markup = QStringLiteral("<p title=\"a'b\">x\\y &amp; </p><div>\n第二行</div>");
        pane->writeBody(markup);
        QCOMPARE(paneBody(*pane), markup);
        // The quote and bracket would close a single-quoted script string early, and the script
        // element would set window.hacked if it ran; "undefined" shows that neither happened.
        pane->writeBody(QStringLiteral("<p>')</p><script>window.hacked = 1;</script>"));
        QCOMPARE(evaluateInPane(*pane, QStringLiteral("typeof window.hacked")).toString(), QStringLiteral("undefined"));
    }

    void clickOnLinkReportsFocusedElement()
    {
        loadPage(QStringLiteral("<p>x</p>"));
        pane->writeBody(QStringLiteral("<a href=\"#\" id=\"go\" style=\"font-size:40px\">画蛇添足</a>"));
        QCOMPARE(evaluateInPane(*pane, QStringLiteral("document.getElementById('go').innerText")).toString(),
                 QStringLiteral("画蛇添足"));
        // getBoundingClientRect() is relative to the viewport, which starts at the view's own
        // corner, so at normal zoom the link's centre serves as a widget position without an
        // offset.
        const QVariantList box = evaluateInPane(*pane,
                                                QStringLiteral("(function(){var r=document.getElementById('go')"
                                                               ".getBoundingClientRect();return [r.left+r.width/2,"
                                                               "r.top+r.height/2];})()"))
                                     .toList();
        QCOMPARE(box.size(), 2);
        const QPoint centre(box[0].toInt(), box[1].toInt());

        QSignalSpy mouseUp(pane, &BrowserPane::mouseUp);
        // Qt WebEngine takes its input in an inner widget that the view names as its focus proxy;
        // a click sent to the view itself might not reach the page.
        QWidget *target = pane->view()->focusProxy() ? pane->view()->focusProxy() : pane->view();
        QTest::mouseClick(target, Qt::LeftButton, {}, centre);
        QVERIFY(mouseUp.wait(10000));
        QCOMPARE(mouseUp.last(), (QVariantList{QStringLiteral("A"), QStringLiteral("画蛇添足")}));

        // A release outside any focusable element reports the body.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(590, 390));
        QVERIFY(mouseUp.wait(10000));
        QCOMPARE(mouseUp.last().first().toString(), QStringLiteral("BODY"));
    }

    void silentPaneShowsNoDialogs()
    {
        pane->setSilent(true);
        // A dialog shown here would block the test until it timed out.
        loadPage(QStringLiteral("<script>alert('x'); document.title = String(confirm('y')) + "
                                "String(prompt('z'));</script>"));
        // A suppressed confirm() answers false and a suppressed prompt() answers null, which
        // String() joins to "falsenull". The alert() before them has to return as well, or the
        // title would not be set.
        QCOMPARE(evaluateInPane(*pane, QStringLiteral("document.title")).toString(), QStringLiteral("falsenull"));
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox *>(top) || !top->isVisible());
    }

    void readAnswerAfterThePaneIsGoneIsDropped()
    {
        loadPage(QStringLiteral("<p>x</p>"));
        bool answered = false;
        pane->readBody([&](const QString &) { answered = true; });
        // The page answers what it still owes as it goes, with the pane.
        window.reset();
        // Carries out deletions requested with deleteLater(), which processEvents() alone could
        // leave waiting. After both calls a late answer has had its chance to arrive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(!answered);
    }

private:
    QString writePage(const QString &body)
    {
        // The counter is not reset between cases, so names run 页面1.htm, 页面2.htm and so on, and a
        // second loadPage() in one case goes to a new address. The Chinese name also takes a
        // non-ASCII path through navigate().
        const QString path = dir.filePath(QStringLiteral("页面%1.htm").arg(++pages));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The bytes are UTF-8 and the page declares it; without the declaration the engine might
        // guess another encoding for Chinese text.
        file.write(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>%1</body></html>")
                       .arg(body)
                       .toUtf8());
        // The QFile closes as it leaves scope, so the page is flushed to disk before the caller
        // navigates to it.
        return path;
    }

    void loadPage(const QString &body)
    {
        QSignalSpy complete(pane, &BrowserPane::documentComplete);
        pane->navigate(writePage(body));
        QVERIFY(complete.wait(20000));
    }

    QTemporaryDir dir;
    int pages = 0;
    std::unique_ptr<QWidget> window;
    WebEnginePane *pane = nullptr;
};

QJ_WEBENGINE_TEST_MAIN(TestWebEnginePane)
#include "tst_webenginepane.moc"
