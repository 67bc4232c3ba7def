/*
 * Drives WindowManager as a user would, by clicking buttons and closing windows, and checks which
 * windows exist, which are visible, what the record file holds and how often programEnds was
 * emitted. init() gives each test a fresh directory, run and manager with the dictation window
 * already open. A closed window is deleted later by the event loop, so tests call settle() before
 * they ask whether it is gone. Dialogs that block their caller are handled by onNextModal, which
 * must be set up before the click that opens them.
 */
#include "aboutdialog.h"
#include "childnamed.h"
#include "dictationwindow.h"
#include "fakeplatform.h"
#include "frequencybrowser.h"
#include "idiomchainwindow.h"
#include "programrun.h"
#include "resourceswindow.h"
#include "strokebrowser.h"
#include "tempappdir.h"
#include "textbookcontrols.h"
#include "textbookdialog.h"
#include "vocabularytestdialog.h"
#include "windowmanager.h"
#include "wordrow.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Lets MainWindow be a column of test data for addColumn and QFETCH.
Q_DECLARE_METATYPE(MainWindow)

namespace {
const QString RecordFile = QStringLiteral("记录.txt");

QString inventoryText()
{
    // One line per character for 6730 code points in a row, from U+4E00 to U+6849 (0x4E00 + 6729).
    // Tests that write a mark per character rely on the same count.
    QStringList lines;
    for (int n = 0; n < 6730; ++n)
        lines.append(QString(QChar(0x4E00 + n)) + QStringLiteral("|1"));
    return lines.join(QStringLiteral("\r\n"));
}

// Clicks the button of a window's buttonBar that carries caption.
void pressBar(QWidget *window, const QString &caption)
{
    // A failed check here returns from this helper only: the test is marked failed but its next
    // lines still run.
    QVERIFY(window);
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            // The click may have closed the window these buttons belong to, so the list is not
            // touched again.
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button ") + caption));
}

// Runs check on the modal window that opens next, then closes it.
void onNextModal(std::function<void(QWidget *)> check)
{
    // A modal dialog keeps the clicking call from returning, so the check has to run from the
    // dialog's own event loop. The timer takes its own copy of check, as this function returns
    // before it fires. If no dialog opened, check receives null.
    QTimer::singleShot(0, [check] {
        QWidget *modal = QApplication::activeModalWidget();
        check(modal);
        // Closing the dialog lets the blocked click return to the test.
        if (modal)
            modal->close();
    });
}
} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsOnTheDictationWindow();
    void strokeButtonSavesAndLeavesTheStrokeBrowserOpen();
    void switchingRoundTheBrowsersKeepsOneWindowOpen();
    void closeBoxTakesTheStrokeBrowserAlongAndEnds_data();
    void closeBoxTakesTheStrokeBrowserAlongAndEnds();
    void lastBrowserClosedEndsTheProgram();
    void dictationReloadsItsMarksWhenShownAgain();
    void idiomChainHidesTheDictationWindowAndBringsItBack();
    void idiomChainFromResourcesBringsUpAFreshDictationWindow();
    void modalWindowsOpenOverTheirCaller();
    void vocabularyTestOutlivesItsWindow();
    void dictationRightAfterStartReadsTheProgramsDictionary();
    void progressShowsMarksNotYetSaved();
    void textbookLessonGoesIntoTheNewCharacterBox();
    void wordFilesAreReadOncePerRun();

private:
    QWidget *window(MainWindow w) const { return m_windows->window(w); }
    // Lets closed windows finish closing.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared in order of dependence: the run is built on the directory, the manager on the run
    // and the spy on the manager, so destruction in reverse order is sound too.
    std::unique_ptr<TempAppDir> m_dir;
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<ProgramRun> m_run;
    std::unique_ptr<WindowManager> m_windows;
    // Counts the manager's programEnds signals.
    std::unique_ptr<QSignalSpy> m_ends;
};

void TestWindowManager::init()
{
    m_dir = std::make_unique<TempAppDir>();
    // The files must be in place before the run and its windows are made, since these read them.
    m_dir->write(QStringLiteral("pxcp.txt"), inventoryText());
    m_dir->write(QStringLiteral("2.txt"), QStringLiteral("\r\n一个\r\n"));
    auto platform = std::make_unique<FakePlatform>();
    m_platform = platform.get();
    m_run = std::make_unique<ProgramRun>(std::move(platform), m_dir->dir());
    m_windows = std::make_unique<WindowManager>(*m_run);
    // Attached before start(), so that an end signalled while starting would be counted as well.
    m_ends = std::make_unique<QSignalSpy>(m_windows.get(), &WindowManager::programEnds);
    m_windows->start();
}

void TestWindowManager::cleanup()
{
    // Taken down in the reverse of the order in init(), so nothing outlives what it was built on.
    m_ends.reset();
    m_windows.reset();
    m_run.reset();
    m_dir.reset();
}

void TestWindowManager::startsOnTheDictationWindow()
{
    QVERIFY(qobject_cast<DictationWindow *>(window(MainWindow::Dictation)));
    QVERIFY(window(MainWindow::Dictation)->isVisible());
    // Windows not yet asked for do not exist at all, rather than being hidden.
    for (MainWindow other :
         {MainWindow::StrokeBrowser, MainWindow::FrequencyBrowser, MainWindow::IdiomChain, MainWindow::Resources})
        QVERIFY(!window(other));
}

void TestWindowManager::strokeButtonSavesAndLeavesTheStrokeBrowserOpen()
{
    // Shows that starting saves nothing, so the content found below comes from leaving the window.
    QVERIFY(m_dir->read(RecordFile).isEmpty());
    pressBar(window(MainWindow::Dictation), QStringLiteral("笔画分类"));
    settle();
    // A null pointer means that the window was closed and deleted; a hidden one would still be
    // returned.
    QVERIFY(!window(MainWindow::Dictation));
    QVERIFY(qobject_cast<StrokeBrowser *>(window(MainWindow::StrokeBrowser)));
    QVERIFY(window(MainWindow::StrokeBrowser)->isVisible());
    QVERIFY(!m_dir->read(RecordFile).isEmpty());
    QCOMPARE(m_ends->size(), 0);
}

void TestWindowManager::switchingRoundTheBrowsersKeepsOneWindowOpen()
{
    // Goes round from dictation to frequency to strokes and back. At each step the window left
    // must be gone, and the moment between two windows must not count as the end of the program.
    pressBar(window(MainWindow::Dictation), QStringLiteral("词频分类"));
    settle();
    QVERIFY(!window(MainWindow::Dictation));
    QVERIFY(qobject_cast<FrequencyBrowser *>(window(MainWindow::FrequencyBrowser)));

    pressBar(window(MainWindow::FrequencyBrowser), QStringLiteral("笔画分类"));
    settle();
    QVERIFY(!window(MainWindow::FrequencyBrowser));
    QVERIFY(window(MainWindow::StrokeBrowser)->isVisible());

    pressBar(window(MainWindow::StrokeBrowser), QStringLiteral("听写汉字"));
    settle();
    QVERIFY(!window(MainWindow::StrokeBrowser));
    QVERIFY(window(MainWindow::Dictation)->isVisible());
    QCOMPARE(m_ends->size(), 0);
}

void TestWindowManager::closeBoxTakesTheStrokeBrowserAlongAndEnds_data()
{
    // The two windows whose closing takes an open stroke browser with it.
    QTest::addColumn<MainWindow>("closing");
    QTest::newRow("dictation window") << MainWindow::Dictation;
    QTest::newRow("frequency browser") << MainWindow::FrequencyBrowser;
}

void TestWindowManager::closeBoxTakesTheStrokeBrowserAlongAndEnds()
{
    QFETCH(MainWindow, closing);
    QWidget *closingWindow = m_windows->show(closing);
    // In the frequency row the dictation window has to go first, or it would still be open at the
    // end. Closing it must not end the program while the frequency browser remains.
    if (closing != MainWindow::Dictation) {
        window(MainWindow::Dictation)->close();
        settle();
        QCOMPARE(m_ends->size(), 0);
    }
    m_windows->show(MainWindow::StrokeBrowser);
    closingWindow->close();
    settle();
    // A second pass deletes windows whose deletion was only requested during the first.
    settle();
    QVERIFY(!window(closing));
    QVERIFY(!window(MainWindow::StrokeBrowser));
    // Two windows went, but the end is signalled once.
    QCOMPARE(m_ends->size(), 1);
}

void TestWindowManager::lastBrowserClosedEndsTheProgram()
{
    pressBar(window(MainWindow::Dictation), QStringLiteral("笔画分类"));
    settle();
    // Here the stroke browser is the last window, since the click closed the dictation window;
    // compare the test above, where another window's closing takes it along.
    window(MainWindow::StrokeBrowser)->close();
    settle();
    QCOMPARE(m_ends->size(), 1);
}

void TestWindowManager::dictationReloadsItsMarksWhenShownAgain()
{
    pressBar(window(MainWindow::Dictation), QStringLiteral("笔画分类"));
    settle();
    // Marks written meanwhile by another run of the program: every character red.
    QVERIFY(m_dir->dir().writeTextFile(RecordFile, QString(6730, u'3')));

    pressBar(window(MainWindow::StrokeBrowser), QStringLiteral("听写汉字"));
    settle();
    auto *dictation = qobject_cast<DictationWindow *>(window(MainWindow::Dictation));
    QVERIFY(dictation);
    // Looks at the first item of list 0 and the last of list 12, so that marks reloaded only in
    // part would show.
    QCOMPARE(dictation->board().itemAt(0, 0)->mark, MarkRed);
    QCOMPARE(dictation->board().items(12).last().mark, MarkRed);
}

void TestWindowManager::idiomChainHidesTheDictationWindowAndBringsItBack()
{
    QWidget *dictation = window(MainWindow::Dictation);
    pressBar(dictation, QStringLiteral("成语接龙"));
    settle();
    // The same pointer means the window was kept and hidden, not closed and built again.
    QCOMPARE(window(MainWindow::Dictation), dictation);
    QVERIFY(dictation->isHidden());
    QVERIFY(qobject_cast<IdiomChainWindow *>(window(MainWindow::IdiomChain))->isVisible());
    // Hiding is not closing: nothing is saved.
    QVERIFY(m_dir->read(RecordFile).isEmpty());

    window(MainWindow::IdiomChain)->close();
    settle();
    QVERIFY(!window(MainWindow::IdiomChain));
    QCOMPARE(window(MainWindow::Dictation), dictation);
    QVERIFY(dictation->isVisible());
    QCOMPARE(m_ends->size(), 0);
}

void TestWindowManager::idiomChainFromResourcesBringsUpAFreshDictationWindow()
{
    pressBar(window(MainWindow::Dictation), QStringLiteral("资源"));
    settle();
    QVERIFY(qobject_cast<ResourcesWindow *>(window(MainWindow::Resources)));
    pressBar(window(MainWindow::Resources), QStringLiteral("成语接龙"));
    settle();
    QVERIFY(!window(MainWindow::Resources));
    // Unlike in the test before, no hidden dictation window waits behind the idiom chain, so
    // closing the chain has to create one.
    QVERIFY(!window(MainWindow::Dictation));

    window(MainWindow::IdiomChain)->close();
    settle();
    QVERIFY(window(MainWindow::Dictation)->isVisible());
    QCOMPARE(m_ends->size(), 0);
}

void TestWindowManager::modalWindowsOpenOverTheirCaller()
{
    QWidget *frequency = m_windows->show(MainWindow::FrequencyBrowser);
    // Stays false if no dialog opens or another kind does, so the check after the click catches
    // both.
    bool seen = false;
    onNextModal([&](QWidget *modal) {
        seen = qobject_cast<VocabularyTestDialog *>(modal) && modal->parentWidget() == frequency;
    });
    pressBar(frequency, QStringLiteral("识字量测试"));
    QVERIFY(seen);

    QWidget *stroke = m_windows->show(MainWindow::StrokeBrowser);
    seen = false;
    // Copied before the click, because the dialog opens and is read while pressBar is still
    // running.
    m_dir->copyShipped(QStringLiteral("voice-credit.txt"));
    QString credits;
    onNextModal([&](QWidget *modal) {
        seen = qobject_cast<AboutDialog *>(modal) && modal->parentWidget() == stroke
            && modal->windowTitle() == QStringLiteral("青简V10.0");
        // Read only from the expected dialog: on a null or different window there would be no such
        // label to look up.
        if (seen)
            credits = childNamed<QLabel>(*modal, QStringLiteral("creditsLabel"))->text();
    });
    pressBar(stroke, QStringLiteral("关于"));
    QVERIFY(seen);
    // Both recorded voices are credited as their licences ask.
    for (const char *credit : {"CC BY 3.0", "羅竺", "Edward Der-Hua Liu", "GPL", "修改"})
        QVERIFY2(credits.contains(QString::fromUtf8(credit)), credit);
    settle();
    // Opening a dialog over them neither closed nor replaced the two browsers.
    QCOMPARE(window(MainWindow::StrokeBrowser), stroke);
    QCOMPARE(window(MainWindow::FrequencyBrowser), frequency);
}

void TestWindowManager::vocabularyTestOutlivesItsWindow()
{
    onNextModal([](QWidget *modal) {
        QTest::mouseClick(childNamed<QPushButton>(*modal, QStringLiteral("startButton")), Qt::LeftButton);
        QTest::mouseClick(childNamed<QPushButton>(*modal, QStringLiteral("submitButton")), Qt::LeftButton);
    });
    pressBar(window(MainWindow::Dictation), QStringLiteral("识字量测试"));
    // The dialog is closed by now, so the position reached by one start and one submit is read
    // from the run, which keeps it.
    QCOMPARE(m_run->vocabularyTest.position(), 2);
}

// The dictionary is still being built when the first window opens; a click at once
// waits for it rather than showing no pinyin.
void TestWindowManager::dictationRightAfterStartReadsTheProgramsDictionary()
{
    auto *dictation = qobject_cast<DictationWindow *>(window(MainWindow::Dictation));
    auto *firstTier = childNamed<QListView>(*dictation, QStringLiteral("tierLists(0)"));
    // An item view takes mouse events on its viewport, and visualRect is in the viewport's
    // coordinates.
    QTest::mouseClick(firstTier->viewport(), Qt::LeftButton, {},
                      firstTier->visualRect(firstTier->model()->index(0, 0)).center());
    // Read straight after the click with no wait, so the click itself must have waited for the
    // dictionary. The expected reading is that of the inventory's last character, U+6849: the
    // first row is not the file's first line.
    QCOMPARE(childNamed<QLabel>(*dictation, QStringLiteral("pinyinLabels(0)"))->text(), QStringLiteral("ān")); // 桉
}

void TestWindowManager::progressShowsMarksNotYetSaved()
{
    auto *dictation = qobject_cast<DictationWindow *>(window(MainWindow::Dictation));
    // The first character of the first tier, answered 不会写.
    auto *firstTier = childNamed<QListView>(*dictation, QStringLiteral("tierLists(0)"));
    QTest::mouseClick(firstTier->viewport(), Qt::LeftButton, {},
                      firstTier->visualRect(firstTier->model()->index(0, 0)).center());
    childNamed<QRadioButton>(*dictation, QStringLiteral("markOptions(1)"))->click();
    childNamed<QPushButton>(*dictation, QStringLiteral("submitButton"))->click();
    // The dictation window stays open, so the answer just given has to reach the chart from memory
    // and not from the record file.
    pressBar(dictation, QStringLiteral("学习进度"));
    // From the plugin qingjian-progress, so known by name.
    auto *progress = childNamed<QWidget>(*dictation, QStringLiteral("progressWindow"));
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    // The click returned with this window still open, so it needs no onNextModal; it blocks the
    // dictation window without blocking the code.
    QCOMPARE(progress->windowModality(), Qt::WindowModal);
    QAccessibleInterface *chart =
        QAccessible::queryAccessibleInterface(childNamed<QChartView>(*progress, QStringLiteral("tierChart")));
    // The child count is checked first because child(0) is used next.
    QVERIFY(chart && chart->childCount() > 0);
    QVERIFY2(chart->child(0)->text(QAccessible::Name).contains(QStringLiteral("不会写 1")),
             qPrintable(chart->child(0)->text(QAccessible::Name)));
    progress->close();
}

void TestWindowManager::textbookLessonGoesIntoTheNewCharacterBox()
{
    auto *dictation = qobject_cast<DictationWindow *>(window(MainWindow::Dictation));
    // A failed check leaves only this lambda, so onNextModal still closes the dialog and the test
    // does not hang.
    onNextModal([dictation](QWidget *modal) {
        auto *textbook = qobject_cast<TextbookDialog *>(modal);
        QVERIFY(textbook);
        QCOMPARE(textbook->parentWidget(), dictation);
        TextbookControls(*textbook).wordsEdit()->setPlainText(QStringLiteral("人口"));
        QTest::mouseClick(TextbookControls(*textbook).okButton(), Qt::LeftButton);
    });
    pressBar(dictation, QStringLiteral("输入课本上要听写的汉字"));
    QStringList box;
    for (const BoardItem &item : dictation->board().items(TierBoard::BoxIndex))
        box.append(item.entry);
    // The two characters must arrive as one entry, not as 人 and 口; other entries in the box do not
    // matter.
    QVERIFY2(box.contains(QStringLiteral("人口")), qPrintable(box.join(u',')));
}

// The word files are the run's: read once, whichever window shows them and however
// often it opens; a file changed on disk meanwhile waits for the next start.
void TestWindowManager::wordFilesAreReadOncePerRun()
{
    // Waits until the word files have been read; otherwise the new 2.txt could be written first
    // and be the one read.
    m_run->lexicon().get();
    m_dir->write(QStringLiteral("2.txt"), QStringLiteral("\r\n一样\r\n"));
    // The first opening shows that a new window does not read the file, the second that reopening
    // does not either.
    for (int opening = 0; opening < 2; ++opening) {
        QWidget *strokes = m_windows->show(MainWindow::StrokeBrowser);
        auto *ones = childNamed<QListWidget>(*strokes, QStringLiteral("strokeLists(0)"));
        const QList<QListWidgetItem *> found = ones->findItems(QStringLiteral("一"), Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(ones->viewport(), Qt::LeftButton, {}, ones->visualItemRect(found.first()).center());
        // Compares the whole row, so 一样 from the changed file would fail the test even beside 一个.
        QCOMPARE(childNamed<WordRow>(*strokes, QStringLiteral("wordsRow"))->texts(), QStringList{"一个"});
        strokes->close();
        // The browser must be deleted before the next round, so that show() builds a new one.
        settle();
    }
}

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
