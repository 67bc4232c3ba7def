/*
 * Checks, without opening a window, what a switch button leads to and what follows when a window
 * closes. Each _data slot fills a table, and Qt Test runs the slot of the matching name once per
 * row, comparing the whole returned struct with the expected one. The helpers shows and modal
 * build the expected steps, so a row states only what differs from a default Step.
 */
#include "switchrules.h"

#include <QtTest>

using SwitchRules::AfterClose;
using SwitchRules::Step;
using Caller = SwitchRules::Step::Caller;

// Qt Test keeps table cells as variants, so addColumn and QFETCH need these types declared to the
// meta type system.
Q_DECLARE_METATYPE(MainWindow)
Q_DECLARE_METATYPE(Destination)
Q_DECLARE_METATYPE(SwitchRules::Step)
Q_DECLARE_METATYPE(SwitchRules::AfterClose)

namespace {
Step shows(MainWindow target, Caller caller)
{
    Step step;
    step.show = target;
    step.caller = caller;
    // Derived from the target, so the rows leading to the stroke browser expect the flag set and
    // all others expect it clear.
    step.toStrokeBrowser = target == MainWindow::StrokeBrowser;
    return step;
}

Step modal(ModalWindow window)
{
    // show and caller keep their defaults: a modal window is expected to leave its caller as it
    // is.
    Step step;
    step.modal = window;
    return step;
}
} // namespace

class TestSwitchRules : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void closes_data();
    void closes();
};

void TestSwitchRules::buttons_data()
{
    // The names must match those in QFETCH, and each row must stream its values in this order and
    // with these types.
    QTest::addColumn<MainWindow>("caller");
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<Step>("expected");

    using D = Destination;
    using W = MainWindow;
    QTest::newRow("dictation: 笔画分类") << W::Dictation << D::StrokeBrowser << shows(W::StrokeBrowser, Caller::Closes);
    QTest::newRow("dictation: 词频分类") << W::Dictation << D::FrequencyBrowser
                                         << shows(W::FrequencyBrowser, Caller::Closes);
    // A default Step is the expected answer when a window's button leads to the window itself.
    QTest::newRow("dictation: own button") << W::Dictation << D::Dictation << Step{};
    // The dictation window is only hidden for this target, while the resources window, further
    // down, is closed for the same one.
    QTest::newRow("dictation: 成语接龙 hides") << W::Dictation << D::IdiomChain << shows(W::IdiomChain, Caller::Hides);
    QTest::newRow("dictation: textbook") << W::Dictation << D::Textbook << modal(ModalWindow::Textbook);
    QTest::newRow("dictation: 识字量测试") << W::Dictation << D::VocabularyTest << modal(ModalWindow::VocabularyTest);
    QTest::newRow("dictation: 资源") << W::Dictation << D::Resources << shows(W::Resources, Caller::Closes);
    QTest::newRow("stroke: 词频分类") << W::StrokeBrowser << D::FrequencyBrowser
                                      << shows(W::FrequencyBrowser, Caller::Closes);
    QTest::newRow("stroke: 听写汉字") << W::StrokeBrowser << D::Dictation << shows(W::Dictation, Caller::Closes);
    QTest::newRow("stroke: about") << W::StrokeBrowser << D::About << modal(ModalWindow::About);
    QTest::newRow("frequency: 笔画分类") << W::FrequencyBrowser << D::StrokeBrowser
                                         << shows(W::StrokeBrowser, Caller::Closes);
    QTest::newRow("frequency: 听写汉字") << W::FrequencyBrowser << D::Dictation << shows(W::Dictation, Caller::Closes);
    QTest::newRow("frequency: 识字量测试")
        << W::FrequencyBrowser << D::VocabularyTest << modal(ModalWindow::VocabularyTest);
    QTest::newRow("resources: 成语接龙 closes")
        << W::Resources << D::IdiomChain << shows(W::IdiomChain, Caller::Closes);
    QTest::newRow("resources: 笔画分类") << W::Resources << D::StrokeBrowser << shows(W::StrokeBrowser, Caller::Closes);
    QTest::newRow("dictation: 学习进度") << W::Dictation << D::Progress << modal(ModalWindow::Progress);
    QTest::newRow("stroke: 学习进度") << W::StrokeBrowser << D::Progress << modal(ModalWindow::Progress);
    QTest::newRow("dictation: 今日复习 stays its own") << W::Dictation << D::Review << Step{};
}

void TestSwitchRules::buttons()
{
    QFETCH(MainWindow, caller);
    QFETCH(Destination, destination);
    QFETCH(Step, expected);
    QCOMPARE(SwitchRules::onButton(caller, destination), expected);
}

void TestSwitchRules::closes_data()
{
    QTest::addColumn<MainWindow>("closed");
    QTest::addColumn<bool>("toStrokeBrowser");
    QTest::addColumn<AfterClose>("expected");

    using W = MainWindow;
    // The same window gives different results by toStrokeBrowser: false, as by the close box,
    // expects the first member set, and true expects a default AfterClose.
    QTest::newRow("dictation by close box") << W::Dictation << false << AfterClose{true, false};
    QTest::newRow("dictation to stroke browser") << W::Dictation << true << AfterClose{};
    QTest::newRow("frequency by close box") << W::FrequencyBrowser << false << AfterClose{true, false};
    QTest::newRow("frequency to stroke browser") << W::FrequencyBrowser << true << AfterClose{};
    // The one row that expects the second member set.
    QTest::newRow("idiom chain") << W::IdiomChain << false << AfterClose{false, true};
    QTest::newRow("stroke browser") << W::StrokeBrowser << false << AfterClose{};
    QTest::newRow("resources") << W::Resources << false << AfterClose{};
}

void TestSwitchRules::closes()
{
    QFETCH(MainWindow, closed);
    QFETCH(bool, toStrokeBrowser);
    QFETCH(AfterClose, expected);
    QCOMPARE(SwitchRules::onClosed(closed, toStrokeBrowser), expected);
}

// Runs without an application object, so the rules under test must not create widgets or need an
// event loop.
QTEST_APPLESS_MAIN(TestSwitchRules)
#include "tst_switchrules.moc"
