/*
 * Writes text files through AppDir, checks what lands on disk and what reads back, and tests the
 * number helpers leadingNumber and roundHalfEven. Raw bytes are compared where encoding and line
 * ends matter, decoded text where the round trip matters. The full-disk test provokes a real write
 * failure, by a full tmpfs or by a file-size limit in a child process. The number tests are
 * tables: each _data method feeds rows to the method it is named after.
 */
#include "appdir.h"
#include "gbk.h"
#include "numbers.h"
#include "tempappdir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cfloat>
#include <climits>
#include <csignal>
#include <limits>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Gives "<missing>" instead of an empty array when the file cannot be opened, so that a lost file
// and one cut to nothing look different in a failed comparison.
QByteArray rawBytes(const AppDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A small tmpfs mounted for one test (root only) and unmounted after it.
class FullTmpfs
{
public:
    FullTmpfs()
        : m_dir(m_mountPoint.path())
    {
        m_mounted = mount("tmpfs", QFile::encodeName(m_mountPoint.path()).constData(), "tmpfs", 0, "size=64k") == 0;
        if (!m_mounted)
            qFatal("cannot mount a tmpfs on %s", qPrintable(m_mountPoint.path()));
    }
    ~FullTmpfs()
    {
        // This body runs before the members are destroyed, so the mount is gone from the folder
        // when QTemporaryDir removes it. MNT_DETACH takes it out of the tree even while something
        // still uses it.
        if (m_mounted)
            umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    }
    const AppDir &dir() const { return m_dir; }

    // Fills the file system with a filler file until only freeBytes are left.
    void fill(qint64 freeBytes) const
    {
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        // Unbuffered, so each block goes straight to the file system and a short count ends the
        // loop below. With QFile's own buffer, write could accept a block that has no room on the
        // disk.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            qFatal("cannot create the filler file");
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) { }
        // With freeBytes 4096 the filler gives one block back; with 0 its size stays and the disk
        // remains full.
        filler.resize(filler.size() - freeBytes);
    }

private:
    // Must stay declared before m_dir: members are initialised in this order, and m_dir is built
    // from this folder's path.
    QTemporaryDir m_mountPoint;
    AppDir m_dir;
    bool m_mounted = false;
};
} // namespace

class TestTextFiles : public QObject
{
    Q_OBJECT
private slots:
    void writesGbkWithOneLineBreak()
    {
        TempAppDir dir;
        QVERIFY(dir.dir().writeTextFile(QStringLiteral("生字.txt"), QStringLiteral("6729=的|")));
        QFile file(dir.dir().filePath(QStringLiteral("生字.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // 的 is B5 C4 in GBK. The text was passed without a line break, so the CR LF comes from the
        // write.
        QCOMPARE(bytes, QByteArray("6729=\xB5\xC4|\r\n"));
        QCOMPARE(dir.read(QStringLiteral("生字.txt")), QStringLiteral("6729=的|\r\n"));
    }

    void textOutsideGbkSurvivesRoundTrip()
    {
        TempAppDir dir;
        const QString text = QStringLiteral("𠀀€ü");
        QVERIFY(dir.dir().writeTextFile(QStringLiteral("x.txt"), text));
        QCOMPARE(dir.read(QStringLiteral("x.txt")), text + QStringLiteral("\r\n"));
    }

    void missingFileReadsEmpty()
    {
        TempAppDir dir;
        QCOMPARE(dir.read(QStringLiteral("记录.txt")), QString());
    }

    // A write that runs out of room, as on a full disk, leaves the old file byte for
    // byte. As root (CI) the folder is a small tmpfs filled to the last page or
    // entirely; otherwise a child process writes under a file-size limit.
    void fullDiskLeavesOldFileWhole_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        // freeBytes is the room left on the tmpfs or the child's file-size limit. At 0 no byte
        // fits; at 4096 the first third of the 12288 digits fits, so the failure can come after
        // part of the text is out.
        QTest::newRow("no page free") << qint64(0);
        QTest::newRow("one page free") << qint64(4096);
    }
    void fullDiskLeavesOldFileWhole()
    {
        QFETCH(qint64, freeBytes);
        const QString oldText = QStringLiteral("1111");
        const QString newText(3 * 4096, u'2'); // more than the room left, less than Qt's write buffer
        const QByteArray oldBytes = encodeGbk(oldText + QStringLiteral("\r\n"));

        if (geteuid() == 0) {
            FullTmpfs disk;
            QVERIFY(disk.dir().writeTextFile(QStringLiteral("记录.txt"), oldText));
            disk.fill(freeBytes);
            QVERIFY(!disk.dir().writeTextFile(QStringLiteral("记录.txt"), newText));
            QCOMPARE(rawBytes(disk.dir(), QStringLiteral("记录.txt")), oldBytes);
            // A temporary file left behind by the failed write would show up in this list, even a
            // hidden one.
            QCOMPARE(QDir(disk.dir().path()).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{QStringLiteral("filler"), QStringLiteral("记录.txt")}));
        } else {
            TempAppDir dir;
            QVERIFY(dir.dir().writeTextFile(QStringLiteral("记录.txt"), oldText));
            // An ordinary process cannot raise a hard limit again once lowered, so the limit is
            // set in a child and the later tests keep theirs.
            const pid_t child = fork();
            if (child == 0) {
                signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of killing
                const rlimit limit{rlim_t(freeBytes), rlim_t(freeBytes)};
                setrlimit(RLIMIT_FSIZE, &limit);
                // _exit ends the child here, without the rest of the test or any destructor. Code
                // 0 means the write reported its failure, 1 that it claimed success.
                _exit(dir.dir().writeTextFile(QStringLiteral("记录.txt"), newText) ? 1 : 0);
            }
            QVERIFY(child > 0);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0); // the writer reported the failure
            QCOMPARE(rawBytes(dir.dir(), QStringLiteral("记录.txt")), oldBytes);
        }
    }

    void writeIntoMissingFolderFails()
    {
        const AppDir missing(QStringLiteral("/nonexistent/qingjian"));
        QVERIFY(!missing.writeTextFile(QStringLiteral("记录.txt"), QStringLiteral("1")));
    }

    void leadingNumberOfTypedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "10" << 10.0;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("leading spaces") << "  7" << 7.0;
        QTest::newRow("decimal") << "2.5秒" << 2.5;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("full-width digits are not numbers") << "１２" << 0.0;
        // This is 1e400, past DBL_MAX at about 1.8e308.
        QTest::newRow("too large: clamped") << "1" + QString(400, u'0') << DBL_MAX;
        QTest::newRow("too large and negative: clamped") << "-1" + QString(400, u'0') + "页" << -DBL_MAX;
        QTest::newRow("too small: zero") << "0." + QString(400, u'0') + "1" << 0.0;
    }
    void leadingNumberOfTypedText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }

    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<long long>("rounded");
        // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2; 2.6 is no tie and goes to
        // the nearer 3.
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("1.5") << 1.5 << 2LL;
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("2.6") << 2.6 << 3LL;
        QTest::newRow("-2.5") << -2.5 << -2LL;
        QTest::newRow("10.5") << 10.5 << 10LL;
        // LLONG_MAX is about 9.22e18. Converting a double outside the range of long long is
        // undefined in C++, so these values need explicit handling.
        QTest::newRow("1e19: the largest") << 1e19 << LLONG_MAX;
        QTest::newRow("-1e19: the smallest") << -1e19 << LLONG_MIN;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << LLONG_MAX;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << LLONG_MIN;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0LL;
    }
    void roundsHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(long long, rounded);
        QCOMPARE(roundHalfEven(value), rounded);
    }
};

QTEST_GUILESS_MAIN(TestTextFiles)
#include "tst_textfiles.moc"
