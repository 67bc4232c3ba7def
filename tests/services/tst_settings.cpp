/*
 * Checks how settings are read from INI files, merged from two folders and written back. Each test
 * builds its files in temporary folders, points an AppDir at them, and compares the loaded values
 * or the bytes on disk. With two folders the first is the user's own and the second holds the
 * shipped defaults: loading prefers the own file key by key, and writing touches that file alone.
 * The last tests cover the password hash kept among the settings.
 */
#include "appdir.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <QUrl>

namespace {
// Replaces the whole file, so a test can call it again to play the user's later edit. The file is
// closed on return, and a load that follows sees all of the text.
void writeIni(const QString &path, const QByteArray &text)
{
    QFile ini(path);
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(text);
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void readsValuesAndResolvesLocalSites()
    {
        QTemporaryDir tmp;
        QFile ini(tmp.filePath(Settings::FileName));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nSearchHost=http://search.test/\nResourcesSite=site\n"
                  "StartPage=http://start.test/index.htm\nListServer=http://lists.test\n");
        // Closed first so that the buffered text is on disk when the load opens the same path.
        ini.close();
        const Settings s = Settings::load(AppDir(tmp.path()));
        QCOMPARE(s.searchHost, QStringLiteral("http://search.test"));
        // A value without a scheme is taken as a folder beside the settings file and turned into a
        // file URL. The addresses with http stay web addresses.
        QCOMPARE(s.resourcesSite, QUrl::fromLocalFile(tmp.filePath(QStringLiteral("site"))).toString());
        QCOMPARE(s.startPage, QStringLiteral("http://start.test/index.htm"));
        QCOMPARE(s.listServer, QStringLiteral("http://lists.test"));
        // A key absent from the file reads as an empty text.
        QCOMPARE(s.searchPartnerTag, QString());
    }

    void speechSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<int>("volume");
        // The rows hold the volume within 0 to 100: 0 is a real choice and is kept, while 250 and
        // "loud" both come out as 100. A voice name that is not known gives the recorded voice.
        QTest::newRow("not set: the recorded voice at full volume") << QByteArray() << true << 100;
        QTest::newRow("synthetic") << QByteArray("[Speech]\nVoice=synthetic\nVolume=60\n") << false << 60;
        QTest::newRow("recorded") << QByteArray("[Speech]\nVoice=recorded\nVolume=0\n") << true << 0;
        QTest::newRow("unknown voice, volume out of range")
            << QByteArray("[Speech]\nVoice=robot\nVolume=250\n") << true << 100;
        QTest::newRow("volume not a number") << QByteArray("[Speech]\nVolume=loud\n") << true << 100;
    }
    void speechSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, recorded);
        QFETCH(int, volume);
        QTemporaryDir tmp;
        writeIni(tmp.filePath(Settings::FileName), ini);
        const Settings s = Settings::load(AppDir(tmp.path()));
        QCOMPARE(s.recordedVoice, recorded);
        QCOMPARE(s.speechVolume, volume);
    }

    void theShippedFileSpeaksInTheRecordedVoice()
    {
        // Reads the real data folder, so an edit to the shipped file that changes the voice or the
        // volume is noticed here.
        const Settings s = Settings::load(AppDir(QStringLiteral(QJ_DATA_DIR)));
        QVERIFY(s.recordedVoice);
        QCOMPARE(s.speechVolume, 100);
    }

    void missingFileGivesEmptySettings()
    {
        // A missing file is no error: loading still returns an object, with the addresses empty.
        const Settings s = Settings::load(AppDir(QStringLiteral("/nonexistent")));
        QVERIFY(s.searchHost.isEmpty());
        QVERIFY(s.resourcesSite.isEmpty());
    }

    void ownFileOverridesShippedDefaultKeyByKey()
    {
        QTemporaryDir shipped, own;
        writeIni(shipped.filePath(Settings::FileName),
                 "[General]\nSearchHost=http://search.test\nListServer=http://lists.test\nResourcesSite=site\n"
                 "[Sheets]\nPaperSize=A4\n");
        // Sets one key of the two groups each and leaves out the search host and the resources
        // site, which must then come from the shipped file.
        writeIni(own.filePath(Settings::FileName),
                 "[General]\nListServer=http://school.test/\n[Sheets]\nPaperSize=Letter\n");
        // The folder exists beside the shipped file alone, and the relative site has to resolve
        // there and not in the user's folder.
        QDir(shipped.path()).mkpath(QStringLiteral("site"));
        const Settings s = Settings::load(AppDir(own.path(), shipped.path()));
        QCOMPARE(s.searchHost, QStringLiteral("http://search.test"));
        // The user's value wins, and it loses its final slash like a shipped one.
        QCOMPARE(s.listServer, QStringLiteral("http://school.test"));
        QCOMPARE(s.resourcesSite, QUrl::fromLocalFile(shipped.filePath(QStringLiteral("site"))).toString());
        QCOMPARE(s.sheetPaperSize, QStringLiteral("Letter"));
    }

    void ownFileStartsFromTheShippedDefaultWithNothingOverridden()
    {
        QTemporaryDir shipped, own;
        writeIni(shipped.filePath(Settings::FileName),
                 "; comment\n[General]\nSearchHost=http://search.test\nAdminPasswordHash=\n");
        const AppDir dir(own.path(), shipped.path());
        // True means that an own file is in place, whether it was made now or was there before, as
        // in the second call below.
        QVERIFY(Settings::startOwnFile(dir));
        QFile file(own.filePath(Settings::FileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Assignments are copied as comments, so the new file overrides nothing and the shipped
        // values stay in force. Group headers are copied live, so a line the user uncomments
        // belongs to the right group.
        QVERIFY(text.contains(";SearchHost=http://search.test\n"));
        QVERIFY(text.contains("\n[General]\n"));
        QCOMPARE(Settings::load(dir).searchHost, QStringLiteral("http://search.test"));

        // A user's edits are never replaced.
        writeIni(own.filePath(Settings::FileName), "[General]\nSearchHost=http://mine.test\n");
        QVERIFY(Settings::startOwnFile(dir));
        QCOMPARE(Settings::load(dir).searchHost, QStringLiteral("http://mine.test"));
    }

    // A remembered choice lands in the user's own file and is read back; the
    // shipped default and the file's other lines stay as they were.
    void aChoiceIsRememberedInTheUsersOwnFile_data()
    {
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<QByteArray>("expected");
        // The copied line for the key is replaced by a live one, while PaperSize stays commented
        // out and so keeps following the shipped default.
        QTest::newRow("no own file yet: the shipped line taken in")
            << QByteArray() << QByteArray("; comment\n[Sheets]\n;PaperSize=A4\nAnswerKey=false\n");
        // The value changes in place; the other group keeps its bytes.
        QTest::newRow("the key set before") << QByteArray("[Sheets]\nAnswerKey=1\n[Speech]\nVolume=50\n")
                                            << QByteArray("[Sheets]\nAnswerKey=false\n[Speech]\nVolume=50\n");
        // The new line goes after the group's last key, ahead of the blank line and the comment
        // that belong to the next group. The comment contains an equals sign and must not be taken
        // for a key.
        QTest::newRow("the group without the key, the next group's comment after it")
            << QByteArray("[Sheets]\nPaperSize=Letter\n\n; The voice, = as I like it\n[Speech]\nVolume=50\n")
            << QByteArray("[Sheets]\nPaperSize=Letter\nAnswerKey=false\n\n; The voice, = as I like it\n[Speech]\n"
                          "Volume=50\n");
        QTest::newRow("no such group") << QByteArray("[General]\nSearchHost=http://mine.test\n")
                                       << QByteArray(
                                              "[General]\nSearchHost=http://mine.test\n[Sheets]\nAnswerKey=false\n");
        // The same name in another group is a different key, so it is left alone and a new line is
        // added under Sheets.
        QTest::newRow("the key in another group only")
            << QByteArray("[Other]\nAnswerKey=1\n[Sheets]\n")
            << QByteArray("[Other]\nAnswerKey=1\n[Sheets]\nAnswerKey=false\n");
    }

    void aChoiceIsRememberedInTheUsersOwnFile()
    {
        QFETCH(QByteArray, own);
        QFETCH(QByteArray, expected);
        QTemporaryDir shipped, ownDir;
        const QByteArray shippedText("; comment\n[Sheets]\nPaperSize=A4\nAnswerKey=1\n");
        writeIni(shipped.filePath(Settings::FileName), shippedText);
        // An empty row stands for no file at all, which makes remember start one from the shipped
        // text.
        if (!own.isEmpty())
            writeIni(ownDir.filePath(Settings::FileName), own);
        const AppDir dir(ownDir.path(), shipped.path());
        // True in every row, from the shipped 1 or the user's own, so the false read back
        // afterwards can come from the remembered choice alone.
        QVERIFY(Settings::load(dir).sheetAnswerKey);
        QVERIFY(Settings::remember(dir, QStringLiteral("Sheets/AnswerKey"), QStringLiteral("false")));
        QVERIFY(!Settings::load(dir).sheetAnswerKey);
        QFile file(ownDir.filePath(Settings::FileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        // The header startOwnFile writes names the shipped file.
        if (own.isEmpty())
            text = text.mid(text.indexOf("; comment"));
        // Compared byte for byte, as comments, blank lines and the order of lines have to survive
        // too.
        QCOMPARE(text, expected);
        QFile shippedFile(shipped.filePath(Settings::FileName));
        QVERIFY(shippedFile.open(QIODevice::ReadOnly));
        QCOMPARE(shippedFile.readAll(), shippedText);

        // Now the key is already in the own file, so a second choice must replace the first.
        QVERIFY(Settings::remember(dir, QStringLiteral("Sheets/AnswerKey"), QStringLiteral("true")));
        QVERIFY(Settings::load(dir).sheetAnswerKey);
    }

    void aChoiceThatCannotBeWrittenIsNotRemembered()
    {
        QTemporaryDir shipped;
        // The own folder does not exist and is not created, so the write fails.
        const AppDir dir(shipped.filePath(QStringLiteral("no such folder")), shipped.path());
        QVERIFY(!Settings::remember(dir, QStringLiteral("Sheets/AnswerKey"), QStringLiteral("false")));
        // The shipped value still applies after the failure.
        QVERIFY(Settings::load(dir).sheetAnswerKey);
    }

    void oneFolderKeepsItsOneFile()
    {
        QTemporaryDir tmp;
        writeIni(tmp.filePath(Settings::FileName), "[General]\nSearchHost=http://search.test\n");
        // Here the user's file and the shipped one are the same. Starting an own file must report
        // success and leave it as it is, or the only settings would end up commented out.
        QVERIFY(Settings::startOwnFile(AppDir(tmp.path())));
        QFile file(tmp.filePath(Settings::FileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[General]\nSearchHost=http://search.test\n"));
    }

    void passwordIsKeptOnlyAsSaltedHash()
    {
        Settings s;
        // The hash is not repeatable, so a password is checked through adminPasswordMatches and
        // not by hashing it again and comparing the texts.
        s.adminPasswordHash = Settings::hashPassword(QStringLiteral("秘密pw"));
        QVERIFY(!s.adminPasswordHash.contains(QStringLiteral("秘密pw")));
        QVERIFY(s.adminPasswordMatches(QStringLiteral("秘密pw")));
        QVERIFY(!s.adminPasswordMatches(QStringLiteral("秘密PW")));
        QVERIFY(!s.adminPasswordMatches(QString()));
        // Each hash gets a new salt, so the same password gives two different texts.
        QVERIFY(Settings::hashPassword(QStringLiteral("x")) != Settings::hashPassword(QStringLiteral("x")));
    }

    void emptyOrMalformedHashMatchesNothing()
    {
        Settings s;
        // With no hash stored even an empty password is refused: an unset password does not mean
        // free entry.
        QVERIFY(!s.adminPasswordMatches(QString()));
        QVERIFY(!s.adminPasswordMatches(QStringLiteral("x")));
        // A stored text that is not in the hash form is not compared as a plain password, even
        // when the typed text equals it.
        s.adminPasswordHash = QStringLiteral("plain-password");
        QVERIFY(!s.adminPasswordMatches(QStringLiteral("plain-password")));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
