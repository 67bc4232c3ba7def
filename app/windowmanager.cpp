/*
 * Turns button presses and window closings into windows shown, hidden or deleted, asking
 * SwitchRules for each decision. A bar button's signal reaches switchFrom, which opens a modal
 * window, or shows the target and then closes or hides the caller. A main window that goes away
 * reports through its destroyed signal to closed, which applies the follow-up rules and counts
 * what is left. The array of guarded pointers records which main windows are open, and a slot
 * empties by itself when its window is deleted.
 */
#include "windowmanager.h"

#include "aboutdialog.h"
#include "clock.h"
#include "dictationwindow.h"
#include "firstpaint.h"
#include "frequencybrowser.h"
#include "idiomchainwindow.h"
#include "lookuptables.h"
#include "programrun.h"
#include "progressdata.h"
#include "prompter.h"
#include "record.h"
#include "resourceswindow.h"
#include "strokebrowser.h"
#include "textbookdialog.h"
#include "vocabularytestdialog.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <type_traits>

namespace {
Q_LOGGING_CATEGORY(progressWindows, "qingjian.progress")

int slotOf(MainWindow window)
{
    // The enumerator's value is its index in m_windows: Dictation is 0 and Resources 4, which
    // needs the array's size of 5.
    return static_cast<int>(window);
}
} // namespace

WindowManager::WindowManager(ProgramRun &run, QObject *parent)
    : QObject(parent)
    , m_run(run)
    , m_progressWindows(QStringLiteral("qingjian-progress"), progressWindows, "学习进度 cannot be shown")
{ }

WindowManager::~WindowManager()
{
    for (const QPointer<QWidget> &window : m_windows) {
        if (window) {
            // Disconnected first, or the destroyed signal would run closed in the middle of the
            // teardown, which could create a dictation window anew or emit programEnds.
            window->disconnect(this);
            delete window.data();
        }
    }
}

void WindowManager::start()
{
    afterFirstPaint(*show(MainWindow::Dictation), [this] { m_run.prepareTables(); });
}

QWidget *WindowManager::window(MainWindow window) const
{
    return m_windows[slotOf(window)];
}

QWidget *WindowManager::show(MainWindow window)
{
    // A reference, so that a newly created window is stored in the array itself.
    QPointer<QWidget> &slot = m_windows[slotOf(window)];
    if (!slot)
        slot = create(window);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

void WindowManager::switchFrom(MainWindow caller, Destination destination)
{
    const SwitchRules::Step step = SwitchRules::onButton(caller, destination);
    QWidget *callerWindow = window(caller);
    if (step.modal != ModalWindow::None) {
        openModal(step.modal, callerWindow);
        return;
    }
    // Neither kind of window: the button leads to the caller itself, or to Review, for which the
    // rules name no window.
    if (!step.show)
        return;
    // The target comes first, so that it is already counted when the caller's closing is handled
    // and the program does not end in between.
    show(*step.show);
    switch (step.caller) {
    case SwitchRules::Step::Caller::Closes:
        close(caller, step.toStrokeBrowser);
        break;
    case SwitchRules::Step::Caller::Hides:
        if (callerWindow)
            callerWindow->hide();
        break;
    case SwitchRules::Step::Caller::Stays:
        break;
    }
}

QWidget *WindowManager::create(MainWindow window)
{
    Platform &platform = m_run.platform();
    const AppDir &appDir = m_run.appDir();
    QWidget *widget = nullptr;
    auto wireBar = [this, window](auto *form) {
        connect(form, &std::remove_pointer_t<decltype(form)>::navigate, this,
                [this, window](Destination destination) { switchFrom(window, destination); });
        return form;
    };
    switch (window) {
    case MainWindow::Dictation:
        widget = wireBar(new DictationWindow(platform, appDir, m_run.dictation,
                                             {m_run.polyphones(), m_run.pinyin(), m_run.inventory(), m_run.lexicon()},
                                             &m_run.strokeData(), m_run.lookupTables()));
        break;
    case MainWindow::StrokeBrowser:
        widget = wireBar(new StrokeBrowser(platform, m_run.lookupTables(), m_run.pinyin().get(), m_run.lexicon().get(),
                                           &m_run.strokeData()));
        break;
    case MainWindow::FrequencyBrowser:
        widget = wireBar(
            new FrequencyBrowser(platform, appDir, m_run.lookupTables(), m_run.pinyin().get(), m_run.lexicon().get()));
        break;
    case MainWindow::IdiomChain:
        widget = new IdiomChainWindow(platform, appDir, m_run.pinyin().get(), m_run.homophones().get(),
                                      m_run.lexicon()->idioms);
        break;
    case MainWindow::Resources:
        widget = wireBar(new ResourcesWindow(platform));
        break;
    }
    // Closing deletes the window later, once its own handlers have returned.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    // Sent during destruction, when the subclass part is already gone, so closed uses instance
    // only as an address and hash key.
    connect(widget, &QObject::destroyed, this, [this, window](QObject *instance) { closed(window, instance); });
    return widget;
}

void WindowManager::close(MainWindow window, bool toStrokeBrowser)
{
    QWidget *widget = this->window(window);
    if (!widget)
        return;
    // Noted before closing, for closed to take out once the instance is destroyed. If the window
    // refuses to close, the note is dropped, so that it cannot affect a later close.
    m_leavingForStrokeBrowser.insert(widget, toStrokeBrowser);
    if (!widget->close())
        m_leavingForStrokeBrowser.remove(widget);
}

void WindowManager::closed(MainWindow window, QObject *instance)
{
    const bool toStrokeBrowser = m_leavingForStrokeBrowser.take(instance);
    const SwitchRules::AfterClose after = SwitchRules::onClosed(window, toStrokeBrowser);
    // This only schedules the deletion, so the stroke browser still counts below. With just it and
    // the dictation window open, closing the latter leaves 1 and no signal; the browser's own call
    // then finds 0 and emits programEnds.
    if (after.closeStrokeBrowser)
        close(MainWindow::StrokeBrowser, false);
    if (after.showDictation)
        show(MainWindow::Dictation);

    // The closed instance may still answer to its pointer while it is destroyed.
    const int left = int(std::count_if(m_windows.cbegin(), m_windows.cend(),
                                       [instance](const QPointer<QWidget> &w) { return w && w.data() != instance; }));
    if (SwitchRules::programEnds(left))
        emit programEnds();
}

void WindowManager::openModal(ModalWindow modal, QWidget *caller)
{
    Platform &platform = m_run.platform();
    const AppDir &appDir = m_run.appDir();
    switch (modal) {
    case ModalWindow::VocabularyTest: {
        // The dialog lives only while exec runs; the test belongs to the run, where showProgress
        // reads its result later.
        VocabularyTestDialog test(platform, m_run.inventory().get(), m_run.vocabularyTest, caller);
        test.exec();
        break;
    }
    case ModalWindow::About: {
        AboutDialog about(appDir, &m_run.strokeData(), caller);
        about.exec();
        break;
    }
    case ModalWindow::Textbook: {
        TextbookDialog textbook(platform, appDir, m_run.pinyin().get(), m_run.lexicon()->words, m_run.strokeData(),
                                caller);
        // The dictation window, the only one with this button, takes the lesson
        // into its new-character box.
        if (textbook.exec() == QDialog::Accepted) {
            if (auto *dictation = qobject_cast<DictationWindow *>(caller))
                dictation->appendTextbookEntries(textbook.characters(), textbook.words());
        }
        break;
    }
    case ModalWindow::Progress:
        showProgress(caller);
        break;
    case ModalWindow::None:
        break;
    }
}

void WindowManager::showProgress(QWidget *caller)
{
    // Marks made since the dictation window opened are not saved yet: read them there.
    const auto *dictation = qobject_cast<DictationWindow *>(window(MainWindow::Dictation));
    const QString record =
        dictation ? dictation->recordDigits() : Record::fromFileText(m_run.appDir().readTextFile(Record::FileName));
    const VocabularyTest &test = m_run.vocabularyTest;
    // No estimate while a test is running or while its known count is 0.
    const std::optional<int> recognised = test.knownCount() > 0 && !test.isRunning()
        ? std::optional<int>(test.knownCount() * VocabularyTest::EstimateFactor)
        : std::nullopt;
    const QDate today = m_run.platform().clock().now().date();
    ProgressWindowFactory *windows = m_progressWindows.get();
    if (!windows) {
        m_run.platform().prompter().inform(QStringLiteral("无法显示学习进度：程序缺少它的插件 qingjian-progress。"));
        return;
    }
    const ReviewBook &book = m_run.reviewBook();
    QWidget *progress =
        windows->create(ProgressData::compute(record, book.history(), today, book.settings(), recognised), caller);
    // Unlike the dialogs run with exec, this window outlives the function, so it deletes itself on
    // closing. It has no slot in m_windows and does not keep the program alive.
    progress->setWindowFlag(Qt::Window);
    progress->setWindowModality(Qt::WindowModal);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->show();
}
