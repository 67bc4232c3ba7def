#include "appdir.h"
#include "gbk.h"
#include "numbers.h"
#include "tempappdir.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cfloat>
#include <climits>
#include <limits>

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

    void failedWriteLeavesOldFileWhole()
    {
        if (geteuid() == 0)
            QSKIP("root can write into read-only folders");
        TempAppDir dir;
        QVERIFY(dir.dir().writeTextFile(QStringLiteral("记录.txt"), QStringLiteral("1111")));
        QFile::setPermissions(dir.dir().path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!dir.dir().writeTextFile(QStringLiteral("记录.txt"), QStringLiteral("2222")));
        QFile::setPermissions(dir.dir().path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(dir.read(QStringLiteral("记录.txt")), QStringLiteral("1111\r\n"));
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
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("1.5") << 1.5 << 2LL;
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("2.6") << 2.6 << 3LL;
        QTest::newRow("-2.5") << -2.5 << -2LL;
        QTest::newRow("10.5") << 10.5 << 10LL;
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
