// The idiom chain window with real WebEngine panes: the help page first, a step from
// the list, a step from a link in the chain page, and searches.
#include "fakeplatform.h"
#include "form7.h"
#include "idiomlistview.h"
#include "pinyindictionary.h"
#include "tempappdir.h"
#include "testmain.h"
#include "webenginepane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QWebEngineView>

#include <memory>

namespace {
// Runs a Form7 window on a temporary folder, drives it with simulated clicks and keys, and reads
// the chain page back with JavaScript. init writes the idioms, pages and settings first, because
// the platform and the window are built from them. A test then calls open, or waitForChainDocument
// when its page writes have to land. A step shows in two places: WebBrowser1 gets the idiom with
// links to those that can follow it, and WebBrowser2 is sent to look it up. Loads and scripts
// finish later, so checks that depend on them poll with a timeout.
const QString Idioms = QStringLiteral("\r\n一心一意\r\n意气风发\r\n亿万富翁\r\n发奋图强\r\n");
// Just enough readings for a chain: 一心一意 ends in 意 (yi4), and 意气风发 and 亿万富翁 both start with yi4;
// 意气风发 ends in 发 (fa1), where 发奋图强 starts. 气 and 风 have no line, so the reading of 意气风发 shows as
// yì fā.
const QString Dictionary = QStringLiteral("一 yi1\r\n心 xin1\r\n意 yi4\r\n亿 yi4\r\n发 fa1\r\n强 qiang2\r\n");

// The fakes of the test platform, with real WebEngine panes.
class WebPanePlatform : public FakePlatform
{
public:
    using FakePlatform::FakePlatform;
    BrowserPane *CreatePane(QWidget *parent) override { return new WebEnginePane(parent); }
};

// Turns the asynchronous answer of runJavaScript into a return value. qWaitFor keeps the event
// loop running until the callback sets done; a plain blocking wait would keep the callback from
// arriving. After ten seconds a marker text comes back instead. toStringList makes that a list of
// one entry, so LinkTexts does not take silence for a page without links.
QVariant Evaluate(BrowserPane *pane, const QString &script)
{
    auto *view = qobject_cast<QWebEngineView *>(pane->view());
    QVariant value;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &v) {
        value = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return value;
}

// The texts of the chain page's links, or the page's title line when it has none.
QStringList LinkTexts(BrowserPane *pane)
{
    // A page without links answers with an empty array, which becomes an empty list.
    return Evaluate(pane, QStringLiteral("Array.from(document.querySelectorAll('a')).map(a => a.innerText)"))
        .toStringList();
}

// Takes the second font element, because ChainPage::build writes an empty one ahead of the one
// that holds reading and idiom. innerText gives each line break as \n, so the result reads
// newline, reading, newline, idiom. It is empty when the page has fewer than two font elements.
QString FontText(BrowserPane *pane)
{
    return Evaluate(pane, QStringLiteral("(function(){var f=document.querySelectorAll('font');"
                                         "return f.length > 1 ? f[1].innerText : '';})()"))
        .toString();
}
} // namespace

// QtTest runs init before and cleanup after every test slot, so red marks, written pages and
// recorded messages do not carry over from one test to the next.
class TestForm7 : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        dir = std::make_unique<TempAppDir>();
        dir->write(QStringLiteral("成语.txt"), Idioms);
        for (const char *name : {"help.htm", "kesu01.gif", "kesu02.gif"})
            dir->copyShipped(QString::fromLatin1(name));
        dir->write(QStringLiteral("start.htm"), QStringLiteral("<html><body>start</body></html>"));
        Settings settings;
        // Nothing listens there: the dictionary pane fails at once, off the network.
        settings.DictionaryHost = QStringLiteral("http://127.0.0.1:9");
        settings.StartPage = dir->dir().filePath(QStringLiteral("start.htm"));
        platform = std::make_unique<WebPanePlatform>(settings);
        dictionary = PinyinDictionary(Dictionary);
    }

    // The window was built on the platform and the folder, so it is destroyed before them.
    void cleanup()
    {
        form.reset();
        platform.reset();
        dir.reset();
    }

    void opensOnHelpPageAndListsIdioms()
    {
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("青简10.0版-成语接龙"));
        QCOMPARE(form->Command1->text(), QStringLiteral("查找成语"));
        QCOMPARE(form->ListView1[0]->model()->rowCount(), 4);
        QCOMPARE(form->ListView1[0]->model()->index(0, 0).data().toString(), QStringLiteral("一心一意"));
        QTRY_VERIFY_WITH_TIMEOUT(form->WebBrowser1->LocationUrl().endsWith(QStringLiteral("help.htm")), 20000);
        // The setting holds a plain path while the pane reports a file URL, hence the conversion.
        QTRY_COMPARE_WITH_TIMEOUT(form->WebBrowser2->LocationUrl(),
                                  QUrl::fromLocalFile(dir->dir().filePath("start.htm")).toString(), 20000);
    }

    void pageWritesBeforeTheTimerAreDropped()
    {
        // Built here rather than through open(), because the timer has to be stopped between
        // construction and the first run of the event loop.
        form = std::make_unique<Form7>(*platform, dir->dir(), dictionary);
        // Held back so the help page can load before the timer would take it.
        form->Timer1->stop();
        form->show();
        waitForHelpPage();
        const QString help = Evaluate(form->WebBrowser1, QStringLiteral("document.body.innerHTML")).toString();

        clickListRow(0);
        QCOMPARE(statusText(), QStringLiteral("查询进度到100%"));
        QTRY_COMPARE(lookedUp(), QStringLiteral("http://127.0.0.1:9/s?wd=一心一意"));
        QCOMPARE(Evaluate(form->WebBrowser1, QStringLiteral("document.body.innerHTML")).toString(), help);
        // Nor does a click on a link of the help page step yet.
        emit form->WebBrowser1->MouseUp(QStringLiteral("A"), QStringLiteral("意气风发"));
        // Nothing announces that a step was not taken, so the test allows 200 ms for one to show.
        QTest::qWait(200);
        QCOMPARE(lookedUp(), QStringLiteral("http://127.0.0.1:9/s?wd=一心一意"));

        form->Timer1->start();
        QTRY_VERIFY(form->chainDocumentTaken());
        // The page of the first click was dropped, not kept for later, so row 0 is clicked again.
        // A click on the row that is already current still takes a step.
        clickListRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(LinkTexts(form->WebBrowser1), (QStringList{"意气风发", "亿万富翁"}), 10000);
    }

    void linkInChainPageTakesTheNextStep()
    {
        waitForChainDocument();
        clickListRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(LinkTexts(form->WebBrowser1), (QStringList{"意气风发", "亿万富翁"}), 10000);
        QCOMPARE(FontText(form->WebBrowser1), QStringLiteral("\nyī xīn yī yì\n一心一意"));

        clickLink(QStringLiteral("意气风发"));
        QTRY_COMPARE_WITH_TIMEOUT(LinkTexts(form->WebBrowser1), QStringList{"发奋图强"}, 10000);
        QCOMPARE(FontText(form->WebBrowser1), QStringLiteral("\nyì fā\n意气风发"));
        QCOMPARE(statusText(), QStringLiteral("查询进度到100%"));
        QTRY_COMPARE(lookedUp(), QStringLiteral("http://127.0.0.1:9/s?wd=意气风发"));
    }

    void arrowKeyStepsOnTheNextEntry()
    {
        waitForChainDocument();
        clickListRow(0);
        // Down moves from row 0 to row 1, 意气风发, which has a single follower.
        QTest::keyClick(form->ListView1[0], Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(LinkTexts(form->WebBrowser1), QStringList{"发奋图强"}, 10000);
        QTRY_COMPARE(lookedUp(), QStringLiteral("http://127.0.0.1:9/s?wd=意气风发"));
    }

    void returnInSearchBoxSearches()
    {
        waitForChainDocument();
        form->Text1->setText(QStringLiteral("亿万"));
        QTest::keyClick(form->Text1, Qt::Key_Return);
        QCOMPARE(platform->prompterFake.informed, QStringList{"搜索到了1个结果。已经用红色字体标注了搜索结果"});
        // 亿万 occurs in 亿万富翁 alone, which is row 2.
        QCOMPARE(redRows(), QList<int>{2});
    }

    void searchFoundNowhereWritesPageThenReports()
    {
        waitForChainDocument();
        form->Text1->setText(QStringLiteral("发"));
        form->Command1->click();
        QCOMPARE(platform->prompterFake.informed.last(), QStringLiteral("搜索到了2个结果。已经用红色字体标注了搜索结果"));
        // 发 ends row 1 and starts row 3, which makes the two results.
        QCOMPARE(redRows(), (QList<int>{1, 3}));

        QStringList linksWhenInformed;
        // Reads the links from inside the message hook, at the moment the window reports. The hook
        // writes to a local of this test, so it must not be called after the test returns.
        platform->prompterFake.onInform = [&](const QString &) { linksWhenInformed = LinkTexts(form->WebBrowser1); };
        form->Text1->setText(QStringLiteral("龙"));
        form->Command1->click();
        QCOMPARE(platform->prompterFake.informed.last(), QStringLiteral("没有搜索到任何结果"));
        QVERIFY(redRows().isEmpty());
        // The page for 龙 was already there when the message came.
        QCOMPARE(FontText(form->WebBrowser1), QStringLiteral("\n\n龙"));
        QVERIFY(linksWhenInformed.isEmpty());
        QCOMPARE(statusText(), QStringLiteral("查询进度到100%"));
    }

    void typedMarkupShowsAsTextAndRunsNothing()
    {
        waitForChainDocument();
        const QString typed = QStringLiteral("<img src=x onerror=\"document.title='run'\">");
        form->Text1->setText(typed);
        form->Command1->click();
        // The typed text matches no idiom and becomes the title of the page, after its reading,
        // hence endsWith. If it were parsed as HTML, the image would fail to load and its onerror
        // would change the document title.
        QTRY_VERIFY_WITH_TIMEOUT(FontText(form->WebBrowser1).endsWith(QStringLiteral("\n") + typed), 10000);
        QVERIFY(Evaluate(form->WebBrowser1, QStringLiteral("document.images.length")).toInt() == 0);
        QVERIFY(Evaluate(form->WebBrowser1, QStringLiteral("document.title")).toString() != QStringLiteral("run"));
    }

    void closingTellsTheOpener()
    {
        open();
        QSignalSpy closed(form.get(), &Form7::Closed);
        form->close();
        QCOMPARE(closed.size(), 1);
    }

private:
    void waitForHelpPage()
    {
        // The address is checked as well as the ready state, because a blank document from before
        // the load can be complete too.
        QTRY_VERIFY_WITH_TIMEOUT(Evaluate(form->WebBrowser1, QStringLiteral("document.readyState === 'complete' && "
                                                                              "location.href.endsWith('help.htm')"))
                                     .toBool(),
                                 20000);
    }

    // A failed QVERIFY leaves just this helper, not the test that called it, though the test still
    // counts as failed.
    void open()
    {
        form = std::make_unique<Form7>(*platform, dir->dir(), dictionary);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Brings the window to the state in which written pages appear. Tests that read the chain page
    // after a step start here; open() alone is too early.
    void waitForChainDocument()
    {
        open();
        waitForHelpPage();
        QTRY_VERIFY(form->chainDocumentTaken());
    }

    void clickListRow(int row)
    {
        IdiomListView *list = form->ListView1[0];
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        // visualRect is relative to the viewport, so the click is sent there and not to the list
        // widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Scrolls the link into view before measuring it, since a click can only hit what is visible.
    // When no link has this text, the script fails and the answer has no two coordinates, which
    // the size check catches. The text is put between single quotes as it is, so it must not
    // contain one.
    void clickLink(const QString &text)
    {
        const QVariantList centre =
            Evaluate(form->WebBrowser1,
                     QStringLiteral("(function(t){var a=Array.from(document.querySelectorAll('a'))"
                                    ".find(a => a.innerText === t); a.scrollIntoView();"
                                    "var r=a.getBoundingClientRect(); return [r.left+r.width/2, r.top+r.height/2];})(%1)")
                         .arg(QStringLiteral("'") + text + QStringLiteral("'")))
                .toList();
        QCOMPARE(centre.size(), 2);
        QWidget *view = form->WebBrowser1->view();
        // WebEngine takes its input in an inner widget that the view names as its focus proxy; a
        // click sent to the view itself may not reach the page.
        QWidget *target = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(centre[0].toInt(), centre[1].toInt()));
    }

    // The address last asked of the dictionary pane; a failed load never shows as
    // the pane's location.
    QString lookedUp() const
    {
        const auto *view = qobject_cast<QWebEngineView *>(form->WebBrowser2->view());
        return QUrl::fromPercentEncoding(view->page()->requestedUrl().toEncoded());
    }

    QString statusText() const { return form->StatusBar1->findChild<QLabel *>()->text(); }

    // An unmarked row yields some other colour or an invalid one, and neither equals red. Row
    // numbers come out in ascending order.
    QList<int> redRows() const
    {
        QList<int> rows;
        const QAbstractItemModel *model = form->ListView1[0]->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red))
                rows.append(row);
        }
        return rows;
    }

    // The window comes last of these members because it is built from the ones above it, so it is
    // also the first to go when the test object is destroyed.
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<WebPanePlatform> platform;
    PinyinDictionary dictionary;
    std::unique_ptr<Form7> form;
};

QJ_WEBENGINE_TEST_MAIN(TestForm7)
#include "tst_form7.moc"
