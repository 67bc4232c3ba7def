// The idiom chain window with real WebEngine panes: the help page first, a step from
// the list, a step from a link in the chain page, and searches.
#include "childnamed.h"
#include "fakeplatform.h"
#include "homophones.h"
#include "idiomchainwindow.h"
#include "idiomlistview.h"
#include "lexicon.h"
#include "paneprobe.h"
#include "pinyindictionary.h"
#include "tempappdir.h"
#include "testmain.h"
#include "webenginepane.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QWebEngineView>

#include <memory>

namespace {
// Drives the idiom chain window with clicks, keys and searches, and checks the pages, addresses,
// messages and status text that result. For each test, init() prepares a folder of input files, a
// platform whose panes note their addresses, and a small dictionary; create() or open() then
// builds the window from them. Chain pages are read back by scripts run in the pane, dictionary
// lookups from the noted addresses. Tests that need a written chain page go through
// waitForChainDocument() first, since earlier writes are lost.
const QString Idioms = QStringLiteral("\r\n一心一意\r\n意气风发\r\n亿万富翁\r\n发奋图强\r\n");
// 意 and 亿 share yi4, so 一心一意 leads to both 意气风发 and 亿万富翁, while 意气风发 ends in 发 and leads only to
// 发奋图强. 气, 风 and 龙 have no entry here, and the expected page texts show no reading for them.
const QString Dictionary = QStringLiteral("一 yi1\r\n心 xin1\r\n意 yi4\r\n亿 yi4\r\n发 fa1\r\n强 qiang2\r\n");

// A real WebEngine pane that notes every address the window asks it to load. The
// engine itself is no witness: a load that fails is forgotten, and one that
// supersedes a running load is never reported as started.
class NotingPane : public WebEnginePane
{
public:
    using WebEnginePane::WebEnginePane;
    void navigate(const QString &target) override
    {
        // Noted before the load begins, so the address is kept whatever becomes of the load.
        targets.append(target);
        WebEnginePane::navigate(target);
    }

    QStringList targets;
};

// The fakes of the test platform, with real WebEngine panes.
class WebPanePlatform : public FakePlatform
{
public:
    using FakePlatform::FakePlatform;
    // lookedUp() casts the dictionary pane to NotingPane unchecked, so this must not return
    // another kind of pane.
    BrowserPane *createPane(QWidget *parent) override { return new NotingPane(parent); }
};

// The texts of the chain page's links, or the page's title line when it has none.
QStringList linkTexts(BrowserPane *pane)
{
    // A page without links gives an empty list.
    return evaluateInPane(*pane, QStringLiteral("Array.from(document.querySelectorAll('a')).map(a => a.innerText)"))
        .toStringList();
}

// Reads the second font element, which holds the readings and the idiom; empty while the page has
// fewer than two, so a waiting check can simply poll it.
QString fontText(BrowserPane *pane)
{
    return evaluateInPane(*pane,
                          QStringLiteral("(function(){var f=document.querySelectorAll('font');"
                                         "return f.length > 1 ? f[1].innerText : '';})()"))
        .toString();
}
} // namespace

class TestIdiomChainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so marks, noted addresses and recorded messages
    // do not carry over.
    void init()
    {
        dir = std::make_unique<TempAppDir>();
        dir->write(QStringLiteral("成语.txt"), Idioms);
        for (const char *name : {"help.htm", "kesu01.gif", "kesu02.gif"})
            dir->copyShipped(QString::fromLatin1(name));
        // A local page gives the dictionary pane something that loads without a server before the
        // first lookup.
        dir->write(QStringLiteral("start.htm"), QStringLiteral("<html><body>start</body></html>"));
        Settings settings;
        // Nothing listens there: the dictionary pane fails at once, off the network.
        settings.dictionaryHost = QStringLiteral("http://127.0.0.1:9");
        settings.startPage = dir->dir().filePath(QStringLiteral("start.htm"));
        platform = std::make_unique<WebPanePlatform>(settings);
        dictionary = PinyinDictionary(Dictionary);
        // Built from the same text as the dictionary, so the readings shown and the homophones
        // followed agree.
        homophones = HomophoneIndex(Dictionary);
    }

    void cleanup()
    {
        // The window was given a reference to the platform and works on files in the folder, so it
        // goes first and the folder last.
        form.reset();
        platform.reset();
        dir.reset();
    }

    void opensOnHelpPageAndListsIdioms()
    {
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("青简10.0版-成语接龙"));
        QCOMPARE(searchButton()->text(), QStringLiteral("查找成语"));
        // Four entries from five line ends: the empty first line is not listed.
        QCOMPARE(idiomList()->model()->rowCount(), 4);
        QCOMPARE(idiomList()->model()->index(0, 0).data().toString(), QStringLiteral("一心一意"));
        QTRY_VERIFY_WITH_TIMEOUT(chainPane()->locationUrl().endsWith(QStringLiteral("help.htm")), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(dictionaryPane()->locationUrl(),
                                  QUrl::fromLocalFile(dir->dir().filePath("start.htm")).toString(), 20000);
    }

    void pageWritesBeforeTheTimerAreDropped()
    {
        create();
        // Held back so the help page can load before the timer would take it.
        chainDocumentTimer()->stop();
        form->show();
        waitForHelpPage();
        // Kept to prove later that the dropped write left the help page untouched.
        const QString help = evaluateInPane(*chainPane(), QStringLiteral("document.body.innerHTML")).toString();

        clickListRow(0);
        QTRY_COMPARE(statusText(), QStringLiteral("查询进度到100%"));
        // A screen reader hears the progress as shown.
        const QAccessibleInterface *status = QAccessible::queryAccessibleInterface(statusPanel());
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("查询进度到100%"));
        QCOMPARE(status->text(QAccessible::Description), QStringLiteral("同音字开头的成语的查询进度"));
        // The lookup goes out even though the page write is dropped, so it also shows that the
        // step has been taken.
        QTRY_COMPARE(lookedUp(), QStringLiteral("http://127.0.0.1:9/s?wd=一心一意"));
        QCOMPARE(evaluateInPane(*chainPane(), QStringLiteral("document.body.innerHTML")).toString(), help);
        // Nor does a click on a link of the help page step yet (a step looks up at once).
        emit chainPane()->mouseUp(QStringLiteral("A"), QStringLiteral("意气风发"));
        QCOMPARE(lookedUp(), QStringLiteral("http://127.0.0.1:9/s?wd=一心一意"));

        // Once the timer has run out, the same click on the same row must write the page.
        chainDocumentTimer()->start();
        QTRY_VERIFY(!chainDocumentTimer()->isActive());
        clickListRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(linkTexts(chainPane()), (QStringList{"意气风发", "亿万富翁"}), 10000);
    }

    void linkInChainPageTakesTheNextStep()
    {
        waitForChainDocument();
        clickListRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(linkTexts(chainPane()), (QStringList{"意气风发", "亿万富翁"}), 10000);
        // The text has three lines: an empty one, the readings and the idiom.
        QCOMPARE(fontText(chainPane()), QStringLiteral("\nyī xīn yī yì\n一心一意"));

        clickLink(QStringLiteral("意气风发"));
        QTRY_COMPARE_WITH_TIMEOUT(linkTexts(chainPane()), QStringList{"发奋图强"}, 10000);
        // Only the first and last characters of 意气风发 are in the test dictionary, hence two
        // readings for four characters.
        QCOMPARE(fontText(chainPane()), QStringLiteral("\nyì fā\n意气风发"));
        QCOMPARE(statusText(), QStringLiteral("查询进度到100%"));
        QTRY_COMPARE(lookedUp(), QStringLiteral("http://127.0.0.1:9/s?wd=意气风发"));
    }

    void arrowKeyStepsOnTheNextEntry()
    {
        waitForChainDocument();
        clickListRow(0);
        // A step begun meanwhile would run first and this one write its page last.
        QTRY_COMPARE_WITH_TIMEOUT(linkTexts(chainPane()), (QStringList{"意气风发", "亿万富翁"}), 10000);
        // The click made row 0 current, so Down moves to row 1, 意气风发, and must give the same page
        // as its link does.
        QTest::keyClick(idiomList(), Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(linkTexts(chainPane()), QStringList{"发奋图强"}, 10000);
        QTRY_COMPARE(lookedUp(), QStringLiteral("http://127.0.0.1:9/s?wd=意气风发"));
    }

    void returnInSearchBoxSearches()
    {
        waitForChainDocument();
        searchEdit()->setText(QStringLiteral("亿万"));
        QTest::keyClick(searchEdit(), Qt::Key_Return);
        // Comparing the whole list also proves that there was just one message.
        QTRY_COMPARE(platform->prompterFake.informed, QStringList{"搜索到了1个结果。已经用红色字体标注了搜索结果"});
        QCOMPARE(redRows(), QList<int>{2});
    }

    void searchFoundNowhereWritesPageThenReports()
    {
        waitForChainDocument();
        searchEdit()->setText(QStringLiteral("发"));
        searchButton()->click();
        QTRY_COMPARE(platform->prompterFake.informed.size(), 1);
        QCOMPARE(platform->prompterFake.informed.last(),
                 QStringLiteral("搜索到了2个结果。已经用红色字体标注了搜索结果"));
        // A match may stand anywhere: 发 ends 意气风发 in row 1 and begins 发奋图强 in row 3.
        QCOMPARE(redRows(), (QList<int>{1, 3}));

        QStringList linksWhenInformed;
        // Reads the page at the moment of the message, not afterwards. The callback refers to a
        // local variable, so it must not run once this function has returned.
        platform->prompterFake.onInform = [&](const QString &) { linksWhenInformed = linkTexts(chainPane()); };
        searchEdit()->setText(QStringLiteral("龙"));
        searchButton()->click();
        QTRY_COMPARE(platform->prompterFake.informed.size(), 2);
        QCOMPARE(platform->prompterFake.informed.last(), QStringLiteral("没有搜索到任何结果"));
        // The red marks from the search for 发 must be gone, although the new search matched
        // nothing.
        QVERIFY(redRows().isEmpty());
        // The page for 龙 was already there when the message came.
        QCOMPARE(fontText(chainPane()), QStringLiteral("\n\n龙"));
        QVERIFY(linksWhenInformed.isEmpty());
        QCOMPARE(statusText(), QStringLiteral("查询进度到100%"));
    }

    void typedMarkupShowsAsTextAndRunsNothing()
    {
        waitForChainDocument();
        // As markup this would create an image whose failed load sets the title to "run"; the
        // checks below look for both effects.
        const QString typed = QStringLiteral("<img src=x onerror=\"document.title='run'\">");
        searchEdit()->setText(typed);
        searchButton()->click();
        // Waiting for the typed text comes first, as the two checks after it would also pass on a
        // page not yet written.
        QTRY_VERIFY_WITH_TIMEOUT(fontText(chainPane()).endsWith(QStringLiteral("\n") + typed), 10000);
        QVERIFY(evaluateInPane(*chainPane(), QStringLiteral("document.images.length")).toInt() == 0);
        QVERIFY(evaluateInPane(*chainPane(), QStringLiteral("document.title")).toString() != QStringLiteral("run"));
    }

private:
    // These look the children up by object name on every call, because each test has a new window;
    // they need create() to have run.
    QLineEdit *searchEdit() const { return childNamed<QLineEdit>(*form, QStringLiteral("searchEdit")); }
    QPushButton *searchButton() const { return childNamed<QPushButton>(*form, QStringLiteral("searchButton")); }
    IdiomListView *idiomList() const { return childNamed<IdiomListView>(*form, QStringLiteral("idiomList")); }
    BrowserPane *chainPane() const { return childNamed<BrowserPane>(*form, QStringLiteral("chainPane")); }
    BrowserPane *dictionaryPane() const { return childNamed<BrowserPane>(*form, QStringLiteral("dictionaryPane")); }
    QStatusBar *statusBar() const { return childNamed<QStatusBar>(*form, QStringLiteral("statusBar")); }
    // Page writes before it fires are dropped.
    QTimer *chainDocumentTimer() const { return childNamed<QTimer>(*form, QStringLiteral("chainDocumentTimer")); }

    void waitForHelpPage()
    {
        // The address is checked along with the ready state, since a page loaded before the help
        // page can be complete too.
        QTRY_VERIFY_WITH_TIMEOUT(evaluateInPane(*chainPane(),
                                                QStringLiteral("document.readyState === 'complete' && "
                                                               "location.href.endsWith('help.htm')"))
                                     .toBool(),
                                 20000);
    }

    void create()
    {
        // Reads the idiom file at this point, so the folder must be filled beforehand. The window
        // stays hidden, which lets a test stop the timer before showing it.
        form = std::make_unique<IdiomChainWindow>(*platform, dir->dir(), dictionary, homophones,
                                                  Lexicon::Texts::read(dir->dir()).idioms);
    }

    void open()
    {
        create();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void waitForChainDocument()
    {
        open();
        waitForHelpPage();
        QTRY_VERIFY(!chainDocumentTimer()->isActive());
    }

    void clickListRow(int row)
    {
        IdiomListView *list = idiomList();
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    void clickLink(const QString &text)
    {
        // Scrolls before measuring, so that the centre lies in the visible part of the page. The
        // text is put between single quotes in the script, so it must contain no quote or
        // backslash.
        const QVariantList centre =
            evaluateInPane(
                *chainPane(),
                QStringLiteral("(function(t){var a=Array.from(document.querySelectorAll('a'))"
                               ".find(a => a.innerText === t); a.scrollIntoView();"
                               "var r=a.getBoundingClientRect(); return [r.left+r.width/2, r.top+r.height/2];})(%1)")
                    .arg(QStringLiteral("'") + text + QStringLiteral("'")))
                .toList();
        // If no link has this text, the script throws and yields no pair, and the check fails
        // here.
        QCOMPARE(centre.size(), 2);
        QWidget *view = chainPane()->view();
        // The web view hands input to an inner widget, its focus proxy; a click sent to the outer
        // view would not reach the page.
        QWidget *target = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(centre[0].toInt(), centre[1].toInt()));
    }

    // The address the window last asked the dictionary pane to load.
    QString lookedUp() const
    {
        const QStringList &targets = static_cast<NotingPane *>(dictionaryPane())->targets;
        // Before any load the index is -1 and value() gives an empty string. Decoding turns
        // %E4%B8%80 back into 一, so tests can compare readable text.
        return QUrl::fromPercentEncoding(targets.value(targets.size() - 1).toUtf8());
    }

    QLabel *statusPanel() const { return childNamed<QLabel>(*statusBar(), QStringLiteral("statusPanel")); }
    QString statusText() const { return statusPanel()->text(); }

    QList<int> redRows() const
    {
        QList<int> rows;
        const QAbstractItemModel *model = idiomList()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // A row without a foreground colour gives an invalid QColor, which does not equal red.
            if (model->index(row, 0).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red))
                rows.append(row);
        }
        return rows;
    }

    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<WebPanePlatform> platform;
    PinyinDictionary dictionary;
    HomophoneIndex homophones;
    // Declared last, so that it is also destroyed before the objects it was built from.
    std::unique_ptr<IdiomChainWindow> form;
};

QJ_WEBENGINE_TEST_MAIN(TestIdiomChainWindow)
#include "tst_idiomchainwindow.moc"
