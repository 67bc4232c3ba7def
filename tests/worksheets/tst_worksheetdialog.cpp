// The dialog that makes a worksheet: the kinds offered, the PDF opened from the
// learner's folder, saved elsewhere or printed, and a file it cannot write named.
#include "changinglabel.h"
#include "fakeplatform.h"
#include "pinyindictionary.h"
#include "sheetreader.h"
#include "worksheetcontrols.h"
#include "worksheetdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
// Drives the worksheet dialog through its buttons and checks what reaches the learner: labels,
// files, messages and printed output. Each Fixture gives a dialog its own temporary learner's
// folder and a fake platform, which records the files opened and the messages shown, so no viewer
// or message box is needed. Tests choose a kind, click a button and then inspect the fake, the
// folder and, through SheetReader, the PDF itself. Clicks run synchronously, so results can be
// checked on the next line.
WorksheetSource lesson()
{
    return WorksheetSource::make(QStringLiteral("第一课"),
                                 {QStringLiteral("山"), QStringLiteral("水"), QStringLiteral("山水")},
                                 PinyinDictionary::builtIn(), QStringLiteral("\r\n大山\r\n"));
}

// A learner's folder of its own; the stroke data comes from the shipped files.
struct Fixture
{
    // The paper setting is stored before the dialog is built, so the dialog starts out with it.
    // The default is an empty setting, for which the tests expect A4.
    explicit Fixture(WorksheetSource source = lesson(), WorksheetDialog::Offer offer = WorksheetDialog::Offer::PdfOnly,
                     const QString &paper = QString())
        : dir(learner.path(), QStringLiteral(QJ_DATA_DIR))
    {
        platform.mutableSettings().sheetPaperSize = paper;
        dialog = std::make_unique<WorksheetDialog>(platform, dir, strokes, std::move(source), offer);
    }
    QString learnerFile(const QString &name) const { return dir.learnerFilePath(name); }

    // Member order matters: dir is initialised from this folder's path, so the folder must be
    // declared first.
    QTemporaryDir learner;
    AppDir dir;
    const StrokeDataFile strokes{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
    FakePlatform platform;
    // Declared after everything it is built from, and so destroyed before the platform, folders
    // and stroke data.
    std::unique_ptr<WorksheetDialog> dialog;

    WorksheetControls ui() const { return WorksheetControls(*dialog); }
};

bool isPdf(const QString &path)
{
    // A missing file or a directory fails to open and gives false. Only the five-byte signature is
    // checked; the content is left to SheetReader.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}
} // namespace

// Each test builds its own Fixture, so settings, files and recorded messages do not carry over
// from one test to another.
class TestWorksheetDialog : public QObject
{
    Q_OBJECT
private slots:
    void offersTheKindsForTheSource()
    {
        Fixture f;
        WorksheetDialog &d = *f.dialog;
        const WorksheetControls c(d);
        QCOMPARE(d.windowTitle(), QStringLiteral("打印练习纸"));
        // 山 and 水 count as two characters and 山水 as one word, although it is made of the same
        // characters.
        QCOMPARE(c.sourceLabel()->text(), QStringLiteral("第一课：2个字、1个词"));
        QCOMPARE(c.dictationKindButton()->text(), QStringLiteral("看拼音写汉字"));
        QCOMPARE(c.practiceKindButton()->text(), QStringLiteral("田字格练习"));
        QVERIFY(c.dictationKindButton()->isChecked());
        // With the PDF-only offer the button does not exist at all, rather than being disabled.
        QVERIFY(!c.webPageKindButton());
        QCOMPARE(c.paperLabel()->text(), QStringLiteral("纸张：A4"));
        QCOMPARE(c.savedLabel()->text(), QString());
        QCOMPARE(c.savedLabel()->accessibleDescription(), QStringLiteral("练习纸保存的位置"));
        for (QPushButton *b : {c.openButton(), c.saveAsButton(), c.printButton()})
            QVERIFY(b->isEnabled());

        Fixture letter(lesson(), WorksheetDialog::Offer::PdfOnly, QStringLiteral("Letter"));
        QCOMPARE(letter.ui().paperLabel()->text(), QStringLiteral("纸张：Letter"));
        QCOMPARE(letter.dialog->sheet().paper, PaperSize::Letter);

        // Only the title is given, so there is nothing to write: the label says so and all three
        // actions are disabled.
        Fixture empty(WorksheetSource{QStringLiteral("生字框")});
        QCOMPARE(empty.ui().sourceLabel()->text(), QStringLiteral("生字框：没有要写的字"));
        for (QPushButton *b : {empty.ui().openButton(), empty.ui().saveAsButton(), empty.ui().printButton()})
            QVERIFY(!b->isEnabled());
    }

    void openWritesTheSheetToTheLearnersFolderAndOpensIt_data()
    {
        QTest::addColumn<bool>("practice");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("text");
        // 山水 is the third item of the lesson, so its answer is expected after "3.".
        QTest::newRow("看拼音写汉字") << false << "看拼音写汉字.pdf"
                                      << QStringList{"shān", "shuǐ", "答案", "1.", "山", "3.", "山水"};
        QTest::newRow("田字格练习") << true << "田字格练习.pdf" << QStringList{"shān", "山", "shuǐ", "水"};
    }

    void openWritesTheSheetToTheLearnersFolderAndOpensIt()
    {
        QFETCH(bool, practice);
        QFETCH(QString, fileName);
        QFETCH(QStringList, text);
        Fixture f;
        WorksheetDialog &d = *f.dialog;
        const WorksheetControls c(d);
        (practice ? c.practiceKindButton() : c.dictationKindButton())->setChecked(true);
        c.openButton()->click();
        const QString path = f.learnerFile(fileName);
        QVERIFY(isPdf(path));
        QVERIFY(inOrder(SheetReader(path).text(), text));
        // Comparing the whole list shows that the sheet was opened exactly once. The desktop gets
        // the path with Qt's separators, while the label below shows the native ones.
        QCOMPARE(f.platform.desktopFake.opened, QStringList{path});
        QCOMPARE(c.savedLabel()->text(), QStringLiteral("已保存到 ") + QDir::toNativeSeparators(path));
        QVERIFY(f.platform.prompterFake.informed.isEmpty());
        QVERIFY(!d.webPageChosen());
    }

    // A failed save names the file, its folder and the system's reason, and the
    // place of an earlier sheet is no longer shown as if it were this one's.
    void aSheetThatCannotBeWrittenIsNamedWithItsFolderAndWhy()
    {
        Fixture f;
        // A first, successful save puts a place in the label; without it the final check for an
        // empty label would prove nothing.
        f.ui().openButton()->click();
        QVERIFY(f.ui().savedLabel()->text().startsWith(QStringLiteral("已保存到 ")));
        // Forgets the first opening, so that the list can show whether the failed attempt opened
        // anything.
        f.platform.desktopFake.opened.clear();
        QVERIFY(QFile::remove(f.learnerFile(QStringLiteral("看拼音写汉字.pdf"))));
        // A directory now occupies the file's name, so the write fails whatever rights the user
        // running the test has.
        QVERIFY(QDir(f.learner.path()).mkdir(QStringLiteral("看拼音写汉字.pdf")));
        f.ui().openButton()->click();
        QCOMPARE(f.platform.prompterFake.informed.size(), 1);
        const QString message = f.platform.prompterFake.informed.first();
        QVERIFY2(message.startsWith(QStringLiteral("无法保存“看拼音写汉字.pdf”，练习纸没有打开！")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("文件夹：") + QDir::toNativeSeparators(f.learner.path())),
                 qPrintable(message));
        // The system's own wording varies, so the test only asks that some text follows the label.
        QVERIFY2(message.contains(QStringLiteral("原因：")) && !message.endsWith(QStringLiteral("原因：")),
                 qPrintable(message));
        QVERIFY(f.platform.desktopFake.opened.isEmpty());
        QCOMPARE(f.ui().savedLabel()->text(), QString());
    }

    // With no PDF viewer the desktop opens nothing: the learner is told where the
    // sheet is.
    void withoutAViewerTheLearnerIsToldWhereTheSheetIs()
    {
        Fixture f;
        // The fake desktop now reports that it could not open the file; the save itself still
        // succeeds, so the label must keep the path.
        f.platform.desktopFake.opens = false;
        f.ui().openButton()->click();
        const QString path = QDir::toNativeSeparators(f.learnerFile(QStringLiteral("看拼音写汉字.pdf")));
        QVERIFY(isPdf(path));
        QCOMPARE(f.platform.prompterFake.informed,
                 QStringList{QStringLiteral("没有找到能打开PDF文件的程序。练习纸保存在：\n") + path});
        QCOMPARE(f.ui().savedLabel()->text(), QStringLiteral("已保存到 ") + path);
    }

    // The key can be left off; the choice is the learner's until they change it.
    void theAnswerKeyIsOptionalAndRemembered()
    {
        Fixture f;
        QCheckBox *key = f.ui().answerKeyCheckBox();
        QVERIFY(key->isChecked());
        QVERIFY(key->isEnabled());
        f.ui().practiceKindButton()->setChecked(true);
        QVERIFY(!key->isEnabled());
        // Back to dictation before the click, because click() does nothing on a disabled box.
        f.ui().dictationKindButton()->setChecked(true);
        key->click();
        f.ui().openButton()->click();
        const QString text = SheetReader(f.learnerFile(QStringLiteral("看拼音写汉字.pdf"))).text();
        QVERIFY(inOrder(text, {"shān", "shuǐ", "第1页，共1页"}));
        // 山水 is printed only as an answer, as its question shows pinyin, so finding it would mean
        // that the key is still there.
        QVERIFY2(!text.contains(QStringLiteral("答案")) && !text.contains(QStringLiteral("山水")), qPrintable(text));

        // Built on the same platform and folder as the first dialog, so the choice can only have
        // come through what those keep.
        WorksheetDialog next(f.platform, f.dir, f.strokes, lesson(), WorksheetDialog::Offer::PdfOnly);
        QVERIFY(!WorksheetControls(next).answerKeyCheckBox()->isChecked());
        // One page means questions only. The click that follows turns the key on again, and the
        // answers then form the last page.
        QVERIFY(next.sheet().pages.size() == 1);
        WorksheetControls(next).answerKeyCheckBox()->click();
        QCOMPARE(next.sheet().pages.last().heading.title.text, QStringLiteral("答案"));
        WorksheetDialog third(f.platform, f.dir, f.strokes, lesson(), WorksheetDialog::Offer::PdfOnly);
        QVERIFY(WorksheetControls(third).answerKeyCheckBox()->isChecked());
        // Only the learner's own file holds the choice.
        QFile shipped(QStringLiteral(QJ_DATA_DIR "/qingjian.ini"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The line breaks on both sides make this match a whole line, not part of a longer key or
        // value.
        QVERIFY(shipped.readAll().contains("\nAnswerKey=1\n"));
    }

    void saveAsWritesWhereTheLearnerChose()
    {
        Fixture f;
        QTemporaryDir elsewhere;
        QStringList suggested;
        QString answer = elsewhere.filePath(QStringLiteral("第一课.pdf"));
        // Stands in for the file dialog. Both variables are captured by reference, so assigning to
        // answer later changes what the next click receives.
        f.dialog->askSavePath = [&](const QString &path) {
            suggested.append(path);
            return answer;
        };
        f.ui().practiceKindButton()->setChecked(true);
        f.ui().saveAsButton()->click();
        QCOMPARE(suggested, QStringList{f.learnerFile(QStringLiteral("田字格练习.pdf"))});
        QVERIFY(isPdf(answer));
        QCOMPARE(f.ui().savedLabel()->text(), QStringLiteral("已保存到 ") + QDir::toNativeSeparators(answer));
        QVERIFY(f.platform.desktopFake.opened.isEmpty());

        // A cancelled choice writes nothing; a folder that cannot take the file is named.
        answer.clear();
        // The empty path stands for a cancelled dialog, which is not a failure: no message is
        // expected.
        f.ui().saveAsButton()->click();
        QVERIFY(f.platform.prompterFake.informed.isEmpty());
        // The parent folder does not exist, so the file cannot be created. The message must then
        // name the file and its folder separately.
        answer = elsewhere.filePath(QStringLiteral("没有的文件夹/第二课.pdf"));
        f.ui().saveAsButton()->click();
        QCOMPARE(f.platform.prompterFake.informed.size(), 1);
        QVERIFY(f.platform.prompterFake.informed.first().startsWith(
            QStringLiteral("无法保存“第二课.pdf”，练习纸没有保存！\n文件夹：")
            + QDir::toNativeSeparators(elsewhere.filePath(QStringLiteral("没有的文件夹")))));
        QVERIFY(!QFile::exists(answer));
        // The place of the earlier, successful save is cleared as well, so it cannot pass for this
        // sheet's.
        QCOMPARE(f.ui().savedLabel()->text(), QString());
    }

    void theWebPageIsLeftToTheCaller()
    {
        Fixture f(lesson(), WorksheetDialog::Offer::PdfOrWebPage);
        WorksheetDialog &d = *f.dialog;
        const WorksheetControls c(d);
        QVERIFY(c.webPageKindButton());
        c.webPageKindButton()->setChecked(true);
        // A web page can only be opened, so the other two actions are disabled while it is chosen.
        QVERIFY(!c.saveAsButton()->isEnabled());
        QVERIFY(!c.printButton()->isEnabled());
        c.openButton()->click();
        QVERIFY(d.webPageChosen());
        // The dialog closes as accepted without writing or opening anything. The caller tells this
        // case apart by webPageChosen().
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(QDir(f.learner.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(f.platform.desktopFake.opened.isEmpty());

        // A fresh dialog, as the first has already been accepted. Going back to a PDF kind must
        // enable printing again.
        Fixture again(lesson(), WorksheetDialog::Offer::PdfOrWebPage);
        again.ui().webPageKindButton()->setChecked(true);
        again.ui().practiceKindButton()->setChecked(true);
        QVERIFY(again.ui().printButton()->isEnabled());
    }

    void printGoesThroughThePrintDialog()
    {
        Fixture f;
        QTemporaryDir out;
        const QString printed = out.filePath(QStringLiteral("printed.pdf"));
        bool shown = false;
        // Queued before the click, because the print dialog runs its own event loop and click()
        // returns only once it is closed. The timer fires inside that loop, where the dialog is
        // the active modal widget.
        QTimer::singleShot(0, [&] {
            auto *print = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(print);
            // A QVERIFY that fails inside the lambda leaves only the lambda. This flag lets the
            // outer test see that the dialog was really found.
            shown = true;
            QCOMPARE(print->printer()->pageLayout().pageSize().id(), QPageSize::A4);
            // Sends the output to a file in PDF format, so the result can be read back and no
            // paper is used.
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(printed);
            // Ends the dialog as if the learner had confirmed it, which lets the click below
            // return.
            print->done(QDialog::Accepted);
        });
        f.ui().printButton()->click();
        QVERIFY(shown);
        QVERIFY(inOrder(SheetReader(printed).text(), {"看拼音写汉字", "shān", "答案", "山水"}));
        // Checks the paper of the finished output; the check inside the timer only saw what the
        // printer was set to beforehand.
        QVERIFY(SheetReader(printed).info().contains(QStringLiteral("(A4)")));
    }
};

QTEST_MAIN(TestWorksheetDialog)
#include "tst_worksheetdialog.moc"
