/*
 * Drives the character test dialog with mouse clicks and checks its title, labels and buttons,
 * along with what it sends to a fake platform. Before each test, init() writes an inventory file,
 * resets the shared VocabularyTest and opens the dialog; cleanup() takes it all down again. The
 * dialog works on m_test directly, so tests can read the count of known characters there, even
 * after the dialog has been replaced. Random draws, messages and opened addresses go through the
 * fake, which makes the results repeatable.
 */
#include "childnamed.h"
#include "fakeplatform.h"
#include "tempappdir.h"
#include "vocabularytest.h"
#include "vocabularytestdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// Line n holds a character of its own.
QString inventoryText()
{
    // Consecutive code points let a test compute the character expected at an index: index 6729 is
    // 0x4E00 + 6729. All of them fit in one QChar.
    QStringList lines;
    for (int n = 0; n < 6730; ++n)
        lines.append(QString(QChar(0x4E00 + n)) + QStringLiteral("|1"));
    return lines.join(QStringLiteral("\r\n"));
}
} // namespace

class TestVocabularyTestDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithItsInitialTexts();
    void estimateAfterTheLastAnswer_data();
    void estimateAfterTheLastAnswer();
    void labelsTheThirdCharacter();
    void looksUpTheCharacterShown();
    void reopeningShowsTheInitialTextsAgain();

private:
    void open();
    template <typename T>
    T *control(const char *name) const
    {
        return childNamed<T>(*m_form, QLatin1String(name));
    }
    // A real click rather than a call of the slot, so a disabled button would not react.
    void press(const char *name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    // Gives one full answer: it chooses known or unknown, then submits.
    void answer(bool known)
    {
        // On the round button itself: the caption is narrower than the control.
        QRadioButton *option = control<QRadioButton>(known ? "answerOptions(0)" : "answerOptions(1)");
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        press("submitButton");
    }

    // The dialog is declared last because members are destroyed in reverse order, so it goes
    // before the objects it was built with.
    std::unique_ptr<TempAppDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    VocabularyTest m_test;
    CharacterInventory m_inventory;
    std::unique_ptr<VocabularyTestDialog> m_form;
};

void TestVocabularyTestDialog::init()
{
    m_dir = std::make_unique<TempAppDir>();
    // The file has to be written before open(), which loads the inventory from this folder.
    m_dir->write(QStringLiteral("pxcp.txt"), inventoryText());
    Settings settings;
    settings.dictionaryHost = QStringLiteral("https://dict.test");
    settings.searchPartnerTag = QStringLiteral("tag");
    m_platform = std::make_unique<FakePlatform>(settings);
    // Reset here and not in open(), so that a test can reopen the dialog on a test already under
    // way.
    m_test = VocabularyTest();
    open();
}

// Also called in mid-test to reopen: the assignment to m_form destroys the previous dialog once
// the new one has been built.
void TestVocabularyTestDialog::open()
{
    m_inventory = CharacterInventory::load(m_dir->dir());
    m_form = std::make_unique<VocabularyTestDialog>(*m_platform, m_inventory, m_test);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestVocabularyTestDialog::cleanup()
{
    // The dialog goes first, while the platform it was given still exists.
    m_form.reset();
    m_platform.reset();
    m_dir.reset();
}

void TestVocabularyTestDialog::opensWithItsInitialTexts()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("汉字识字量测试"));
    QCOMPARE(control<QLabel>("characterLabel")->text(), QStringLiteral("人"));
    QCOMPARE(control<QLabel>("positionLabel")->text(), QStringLiteral("第1个字："));
    // Nothing to answer before a test starts.
    QVERIFY(!control<QPushButton>("submitButton")->isEnabled());
}

void TestVocabularyTestDialog::estimateAfterTheLastAnswer_data()
{
    QTest::addColumn<int>("knownFirst");
    QTest::addColumn<QString>("caption");
    // Each known character counts for 74: 91 × 74 = 6734, slightly more than the 6730 lines of the
    // inventory, and 10 × 74 = 740.
    QTest::newRow("91 known") << 91 << QStringLiteral("你认识6734个字！");
    QTest::newRow("10 known, 81 not") << 10 << QStringLiteral("你认识740个字！");
}

void TestVocabularyTestDialog::estimateAfterTheLastAnswer()
{
    QFETCH(int, knownFirst);
    QFETCH(QString, caption);
    press("startButton");
    for (int i = 1; i <= 91; ++i) {
        answer(i <= knownFirst);
        // Holds both ways: nothing is announced during the first 90 answers, and the 91st must
        // announce the result.
        QVERIFY(m_platform->prompterFake.announced.isEmpty() == (i < 91));
    }
    QCOMPARE(m_form->windowTitle(), caption);
    // Comparing the whole list also shows that the result was announced just once.
    QCOMPARE(m_platform->prompterFake.announced, QStringList{QStringLiteral("测试完毕！") + caption});
    QVERIFY(m_platform->prompterFake.informed.isEmpty());
    // The last character stays on screen and further answers count nothing.
    QCOMPARE(control<QLabel>("positionLabel")->text(), QStringLiteral("第91个字"));
    QVERIFY(!control<QPushButton>("submitButton")->isEnabled());
    QCOMPARE(m_test.knownCount(), knownFirst);
}

void TestVocabularyTestDialog::labelsTheThirdCharacter()
{
    // The draws fix which characters appear. The first, 0.0, picks the last line of the inventory,
    // index 6729.
    m_platform->randomFake.draws << 0.0 << 0.5 << 0.25;
    press("startButton");
    QCOMPARE(control<QLabel>("characterLabel")->text(), QString(QChar(0x4E00 + 6729)));
    answer(true);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("你认识74个字！"));
    // An unknown character moves the test on but leaves the estimate at 1 × 74.
    answer(false);
    QCOMPARE(control<QLabel>("positionLabel")->text(), QStringLiteral("第3个字"));
    QCOMPARE(control<QLabel>("characterLabel")->text(), QString(QChar(0x4E00 + 6729 - 182))); // floor(0.25 × 730)
    QCOMPARE(m_form->windowTitle(), QStringLiteral("你认识74个字！"));

    // Starting again mid-test counts from the new test only.
    press("startButton");
    QCOMPARE(control<QLabel>("positionLabel")->text(), QStringLiteral("第1个字："));
    // With the earlier known character still counted, the title would say 74 instead of 0.
    answer(false);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("你认识0个字！"));
}

void TestVocabularyTestDialog::looksUpTheCharacterShown()
{
    press("lookupButton");
    // No test has started, so the character looked up is the initial 人. Host and tag come from the
    // settings made in init().
    QCOMPARE(m_platform->desktopFake.opened, QStringList{QStringLiteral("https://dict.test/s?wd=人&select=0&tn=tag")});
}

void TestVocabularyTestDialog::reopeningShowsTheInitialTextsAgain()
{
    press("startButton");
    answer(true);
    answer(true);
    open();
    QCOMPARE(m_form->windowTitle(), QStringLiteral("汉字识字量测试"));
    QCOMPARE(control<QLabel>("characterLabel")->text(), QStringLiteral("人"));
    QCOMPARE(control<QLabel>("positionLabel")->text(), QStringLiteral("第1个字："));
    QVERIFY(!control<QPushButton>("submitButton")->isEnabled());
    // Only the texts start afresh: the two answers given before reopening are still counted in
    // m_test.
    QCOMPARE(m_test.knownCount(), 2);
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestVocabularyTestDialog)
#include "tst_vocabularytestdialog.moc"
