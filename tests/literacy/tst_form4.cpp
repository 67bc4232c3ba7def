/*
 * Drives the literacy test window with mouse clicks and checks the title, labels, buttons and
 * announcement that result. Before each test a fresh folder receives a generated character file,
 * and a fake platform supplies scripted random numbers and records messages and opened addresses.
 * The clicks reach a VocabularyTest that the fixture owns, so a test can compare the screen with
 * the count behind it.
 */
#include "fakeplatform.h"
#include "form4.h"
#include "tempappdir.h"
#include "vocabularytest.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// Line n holds a character of its own.
QString inventoryText()
{
    QStringList lines;
    // The numbers run from 0 to 6729, and the expected characters below are counted from them. All
    // lie in the CJK block from U+4E00, so a single QChar holds each one.
    for (int n = 0; n < 6730; ++n)
        lines.append(QString(QChar(0x4E00 + n)) + QStringLiteral("|1"));
    return lines.join(QStringLiteral("\r\n"));
}
} // namespace

class TestForm4 : public QObject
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
    // Object names tie these tests to the form: findChild gives null when the name or the type
    // does not match, so renaming a control there means renaming it here.
    template<typename T> T *control(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }
    void press(const char *name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }
    void answer(bool known)
    {
        // On the round button itself: the caption is narrower than the control.
        QRadioButton *option = control<QRadioButton>(known ? "Option1(0)" : "Option1(1)");
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        press("Command3");
    }

    std::unique_ptr<TempAppDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    // Handed to each form that open() builds and not reset by it, so its count carries over from
    // one form to the next within a test.
    VocabularyTest m_test;
    std::unique_ptr<Form4> m_form;
};

void TestForm4::init()
{
    m_dir = std::make_unique<TempAppDir>();
    m_dir->write(QStringLiteral("pxcp.txt"), inventoryText());
    Settings settings;
    settings.DictionaryHost = QStringLiteral("https://dict.test");
    settings.SearchPartnerTag = QStringLiteral("tag");
    m_platform = std::make_unique<FakePlatform>(settings);
    m_test = VocabularyTest();
    open();
}

void TestForm4::open()
{
    // The new form is built before the assignment destroys the old one, so on a reopening both
    // exist for a moment with the same m_test.
    m_form = std::make_unique<Form4>(*m_platform, m_dir->dir(), m_test);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestForm4::cleanup()
{
    m_form.reset();
    m_platform.reset();
    m_dir.reset();
}

void TestForm4::opensWithItsInitialTexts()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("汉字识字量测试"));
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("人"));
    QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("第1个字："));
    // Nothing to answer before a test starts.
    QVERIFY(!control<QPushButton>("Command3")->isEnabled());
}

void TestForm4::estimateAfterTheLastAnswer_data()
{
    QTest::addColumn<int>("knownFirst");
    QTest::addColumn<QString>("caption");
    // Each known answer is worth 74 characters: 91 × 74 = 6734, slightly more than the 6730 in the
    // file, and 10 × 74 = 740.
    QTest::newRow("91 known") << 91 << QStringLiteral("你认识6734个字！");
    QTest::newRow("10 known, 81 not") << 10 << QStringLiteral("你认识740个字！");
}

void TestForm4::estimateAfterTheLastAnswer()
{
    QFETCH(int, knownFirst);
    QFETCH(QString, caption);
    press("Command4");
    for (int i = 1; i <= 91; ++i) {
        answer(i <= knownFirst);
        QVERIFY(m_platform->prompterFake.announced.isEmpty() == (i < 91));
    }
    QCOMPARE(m_form->windowTitle(), caption);
    QCOMPARE(m_platform->prompterFake.announced, QStringList{QStringLiteral("测试完毕！") + caption});
    QVERIFY(m_platform->prompterFake.informed.isEmpty());
    // The last character stays on screen and further answers count nothing.
    QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("第91个字"));
    QVERIFY(!control<QPushButton>("Command3")->isEnabled());
    QCOMPARE(m_test.KnownCount(), knownFirst);
}

void TestForm4::labelsTheThirdCharacter()
{
    // Draws are used in order, one per character: 0.0 gives the top number 6729, 0.5 the second
    // character, which is not checked, and 0.25 the third, number 6547.
    m_platform->randomFake.draws << 0.0 << 0.5 << 0.25;
    press("Command4");
    QCOMPARE(control<QLabel>("Label2")->text(), QString(QChar(0x4E00 + 6729)));
    answer(true);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("你认识74个字！"));
    answer(false);
    QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("第3个字"));
    QCOMPARE(control<QLabel>("Label2")->text(), QString(QChar(0x4E00 + 6729 - 182))); // floor(0.25 × 730)
    QCOMPARE(m_form->windowTitle(), QStringLiteral("你认识74个字！"));

    // Starting again mid-test counts from the new test only.
    press("Command4");
    QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("第1个字："));
    answer(false);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("你认识0个字！"));
}

void TestForm4::looksUpTheCharacterShown()
{
    press("Command1");
    QCOMPARE(m_platform->desktopFake.opened, QStringList{QStringLiteral("https://dict.test/s?wd=人&select=0&tn=tag")});
}

void TestForm4::reopeningShowsTheInitialTextsAgain()
{
    press("Command4");
    answer(true);
    answer(true);
    open();
    QCOMPARE(m_form->windowTitle(), QStringLiteral("汉字识字量测试"));
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("人"));
    QCOMPARE(control<QLabel>("Label3")->text(), QStringLiteral("第1个字："));
    QVERIFY(!control<QPushButton>("Command3")->isEnabled());
    // Both answers are still counted, because a new form resets what it shows but not the test it
    // is given.
    QCOMPARE(m_test.KnownCount(), 2);
}

QTEST_MAIN(TestForm4)
#include "tst_form4.moc"
