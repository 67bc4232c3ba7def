/*
 * Checks which folder supplies the shipped data and which one takes the learner's own files, for a
 * build, a portable copy and an installation. Layout sets up a temporary folder tree for each
 * case; DataLocations::choose gets its paths and a writable flag and returns the two folders. The
 * later tests go on from that choice: they create the learner folder, then read and write through
 * the AppDir made from it.
 */
#include "appdir.h"
#include "characterinventory.h"
#include "datalocations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A prefix laid out as a build, a portable copy or an installation would be.
class Layout
{
public:
    // Creates bin and the requested data files but not the user folder, which the first-start test
    // expects to be absent.
    explicit Layout(bool dataBesideProgram, bool installedData)
    {
        QDir(m_tmp.path()).mkpath(QStringLiteral("bin"));
        if (dataBesideProgram)
            touch(program(), CharacterInventory::FileName);
        if (installedData)
            touch(installed(), CharacterInventory::FileName);
    }
    QString program() const { return m_tmp.filePath(QStringLiteral("bin")); }
    QString installed() const
    {
        // cleanPath takes out the "..", so /t/bin/../share/qingjian becomes /t/share/qingjian. The
        // tests compare paths as strings, where the two spellings would differ.
        return QDir::cleanPath(QDir(program()).filePath(DataLocations::InstalledDataFromProgram));
    }
    QString user() const { return m_tmp.filePath(QStringLiteral("home/.local/share/qingjian")); }

    // Makes the folder with its parents if needed and replaces what the file held. The QFile
    // closes at the end of the scope, so the bytes are written out before the caller reads them. A
    // failed open marks the running test as failed and leaves this helper.
    static void touch(const QString &folder, const QString &name, const QByteArray &bytes = "x")
    {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    // Owns the whole tree and deletes it on destruction, so the paths are of use only while the
    // Layout lives.
    QTemporaryDir m_tmp;
};

class TestDataLocations : public QObject
{
    Q_OBJECT
private slots:
    // Data beside the program wins, then installed data; with neither, the program folder is named
    // all the same. Learner files go beside the program only if that folder both holds data and is
    // writable, and otherwise to the user folder.
    void chooseFolders_data()
    {
        QTest::addColumn<bool>("dataBesideProgram");
        QTest::addColumn<bool>("installedData");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("shipped"); // program, installed
        QTest::addColumn<QString>("learner"); // program, user
        QTest::newRow("build or portable copy") << true << false << true << "program"
                                                << "program";
        QTest::newRow("portable copy beats an installation") << true << true << true << "program"
                                                             << "program";
        QTest::newRow("read-only portable copy") << true << false << false << "program"
                                                 << "user";
        QTest::newRow("installed") << false << true << false << "installed"
                                   << "user";
        // Root may write into /usr/bin, which still holds no data of ours.
        QTest::newRow("installed, program folder writable") << false << true << true << "installed"
                                                            << "user";
        QTest::newRow("no data anywhere") << false << false << true << "program"
                                          << "user";
    }

    void chooseFolders()
    {
        QFETCH(bool, dataBesideProgram);
        QFETCH(bool, installedData);
        QFETCH(bool, writable);
        QFETCH(QString, shipped);
        QFETCH(QString, learner);
        const Layout layout(dataBesideProgram, installedData);
        // Writability is passed in, so the read-only rows need no change of permissions, which
        // root would bypass anyway.
        const DataLocations chosen = DataLocations::choose(layout.program(), writable, layout.user());
        QCOMPARE(chosen.shippedData, shipped == "program" ? layout.program() : layout.installed());
        QCOMPARE(chosen.learnerFiles, learner == "program" ? layout.program() : layout.user());
    }

    void installedDataSitsInTheShareFolder()
    {
        QCOMPARE(DataLocations::InstalledDataFromProgram, QStringLiteral("../share/qingjian"));
    }

    void learnerFolderIsCreatedOnFirstStart()
    {
        const Layout layout(false, true);
        // choose only names the folder; createLearnerFolder makes it along with its missing
        // parents. The second call checks that a folder already there counts as success.
        const DataLocations chosen = DataLocations::choose(layout.program(), false, layout.user());
        QVERIFY(!QFileInfo::exists(layout.user()));
        QVERIFY(chosen.createLearnerFolder());
        QVERIFY(QFileInfo(layout.user()).isDir());
        QVERIFY(chosen.createLearnerFolder());
    }

    void readsLearnerCopyFirstAndWritesOnlyThere()
    {
        const Layout layout(false, true);
        // The AppDir is made before the files below exist, so the reads pass only if it looks for
        // a file at each call and not once at the start.
        const AppDir dir = DataLocations::choose(layout.program(), false, layout.user()).appDir();
        QVERIFY(QDir().mkpath(layout.user()));
        // One file exists only as a shipped copy and the other in both folders, which tests
        // falling back and preferring the learner's copy separately.
        Layout::touch(layout.installed(), QStringLiteral("成语.txt"), "shipped");
        Layout::touch(layout.installed(), QStringLiteral("记录.txt"), "shipped");
        Layout::touch(layout.user(), QStringLiteral("记录.txt"), "own");

        QCOMPARE(dir.readTextFile(QStringLiteral("成语.txt")), QStringLiteral("shipped"));
        QCOMPARE(dir.readTextFile(QStringLiteral("记录.txt")), QStringLiteral("own"));
        // A file found in neither folder gets a path in the learner folder.
        QCOMPARE(dir.filePath(QStringLiteral("help.htm")), QDir(layout.user()).filePath(QStringLiteral("help.htm")));

        // Writing creates a learner copy that hides the shipped file from the next read on. The CR
        // LF after the text is added by the write.
        QVERIFY(dir.writeTextFile(QStringLiteral("成语.txt"), QStringLiteral("mine")));
        QCOMPARE(dir.readTextFile(QStringLiteral("成语.txt")), QStringLiteral("mine\r\n"));
        // Opened directly, because dir would now return the learner copy.
        QFile shipped(QDir(layout.installed()).filePath(QStringLiteral("成语.txt")));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(shipped.readAll(), QByteArray("shipped"));
    }
};

QTEST_GUILESS_MAIN(TestDataLocations)
#include "tst_datalocations.moc"
