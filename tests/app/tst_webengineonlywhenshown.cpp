// The program starts without its web engine: the dictation window, its tips page
// and the tables prepared once it is painted load no part of Qt WebEngine and start
// none of its processes. The engine comes with the first window that shows a web
// page, and works there. The voice (espeak-ng, Qt Multimedia) is not loaded before
// the first window is painted either, and is loaded right after; Qt Network waits
// for the first HTTP request.
#include "childnamed.h"
#include "loadedlibraries.h"
#include "programrun.h"
#include "qtplatform.h"
#include "tempappdir.h"
#include "windowmanager.h"

#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include <unistd.h>

namespace {
bool webEngineMapped()
{
    return libraryLoaded("libQt6WebEngine");
}

// The engine's helper processes among this process's children.
int webEngineProcesses()
{
    int found = 0;
    const QString parent = QString::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const QByteArray line = stat.readAll();
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.value(1) == parent.toLatin1() && line.contains("(QtWebEngineProc"))
            ++found;
    }
    return found;
}
} // namespace

class TestWebEngineOnlyWhenShown : public QObject
{
    Q_OBJECT
private slots:
    void startsWithoutTheEngineAndLoadsItForAWebPage()
    {
        TempAppDir app;
        for (const char *name : {"pxcp.txt", "2.txt", "成语.txt", "古诗.txt"})
            app.copyShipped(QString::fromUtf8(name));
        Settings settings;
        settings.resourcesSite = QUrl::fromLocalFile(QStringLiteral(QJ_DATA_DIR "/site")).toString();
        auto platform = std::make_unique<QtPlatform>(settings);
        ProgramRun run(std::move(platform), app.dir());
        WindowManager windows(run);
        windows.start();
        QVERIFY(!libraryLoaded("qingjian-voice.so"));
        QVERIFY(!libraryLoaded("libespeak-ng"));
        QVERIFY(!libraryLoaded("libQt6Multimedia"));

        QWidget *dictation = windows.window(MainWindow::Dictation);
        QVERIFY(QTest::qWaitForWindowExposed(dictation));
        QTRY_VERIFY(libraryLoaded("qingjian-voice.so"));
        QVERIFY(libraryLoaded("libespeak-ng"));
        const auto *tips = childNamed<QTextBrowser>(*dictation, QStringLiteral("tipsPage"));
        QTRY_VERIFY(tips->toPlainText().contains(QStringLiteral("欢迎来到青简")));
        QCOMPARE(tips->accessibleName(), QStringLiteral("欢迎来到青简"));
        // A page on disk needs no HTTP: Qt Network stays unloaded.
        QVERIFY(!libraryLoaded("qingjian-network.so"));
        run.pinyin().get(); // the tables prepared after the first paint are done
        QCoreApplication::processEvents(); // and what they posted has run
        QVERIFY(!webEngineMapped());
        QCOMPARE(webEngineProcesses(), 0);
        QVERIFY(!libraryLoaded("qingjian-webengine.so"));

        // The story site is a web page: its window brings the engine, which shows it.
        const QWidget *resources = windows.show(MainWindow::Resources);
        const auto *stories = childNamed<QTreeWidget>(*resources, QStringLiteral("storyTree"));
        QVERIFY(libraryLoaded("qingjian-webengine.so"));
        QVERIFY(webEngineMapped());
        QTRY_VERIFY_WITH_TIMEOUT(stories->topLevelItemCount() > 0, 60000);
        QVERIFY(webEngineProcesses() > 0);
    }
};

// Started as the program starts: without Qt::AA_ShareOpenGLContexts.
QTEST_MAIN(TestWebEngineOnlyWhenShown)
#include "tst_webengineonlywhenshown.moc"
