// The about window says once what is wrong with the stroke data, and nothing when
// it reads well.
#include "aboutdialog.h"
#include "appdir.h"
#include "childnamed.h"
#include "strokedatafile.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

// Each test builds its own dialog over its own data, so neither depends on what the other leaves
// behind.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void namesADamagedStrokeDataFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(StrokeDataFile::fileName());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because the text holds zero bytes, at which a write without one
        // would stop. It takes 30 of the literal's 32 characters.
        file.write("QJSTRK01\x05\0\0\0 the rest is missing", 30);
        // Closed first, so that the bytes are out of the write buffer before the file is read by
        // its path.
        file.close();
        StrokeDataFile data(path);
        const AppDir appDir(dir.path());

        AboutDialog about(appDir, &data);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *notice = childNamed<QLabel>(about, QStringLiteral("strokeDataLabel"));
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().startsWith(QStringLiteral("笔顺数据文件 ") + QDir::toNativeSeparators(path)),
                 qPrintable(notice->text()));
        QVERIFY(notice->text().contains(QStringLiteral("不完整")));
        // Whole inside the window, and read out by a screen reader.
        QVERIFY(about.rect().contains(notice->geometry()));
        // The label has to carry its whole text as its accessible name, not a shortened one.
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), notice->text());
    }

    void saysNothingOfSoundDataOrNone()
    {
        StrokeDataFile shipped(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
        const AppDir appDir(QStringLiteral(QJ_DATA_DIR));
        // The cast gives both entries one type, which a braced list in a range-for needs.
        for (StrokeDataFile *data : {&shipped, static_cast<StrokeDataFile *>(nullptr)}) {
            AboutDialog about(appDir, data);
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            // With sound data or none the label still exists, but hidden.
            QVERIFY(!childNamed<QLabel>(about, QStringLiteral("strokeDataLabel"))->isVisible());
        }
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
