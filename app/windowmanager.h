#pragma once

#include "lazyplugin.h"
#include "progresswindowfactory.h"
#include "switchrules.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <array>

class QWidget;
class ProgramRun;

// Creates, shows, hides and closes the program's windows by the switching rules.
// Each main window exists at most once; it is created when it is shown and
// deleted when it closes, so a window shown again starts from its load step while
// everything that must outlive it lives in the run. The program ends when no
// main window is left, shown or hidden: the dictation window hidden behind the
// idiom chain keeps the program alive.
class WindowManager : public QObject
{
    Q_OBJECT
public:
    explicit WindowManager(ProgramRun &run, QObject *parent = nullptr);
    ~WindowManager() override;

    // Shows the dictation window, the start-up window, and once it is painted has the
    // run prepare the tables every run needs.
    void start();
    // Shows a main window, creating it when it is not open, and brings it to the
    // front. The window it was opened from decides for itself whether it stays.
    QWidget *show(MainWindow window);
    // What a button of caller's bar leading to destination does.
    void switchFrom(MainWindow caller, Destination destination);

    // The open (shown or hidden) window, or null.
    QWidget *window(MainWindow window) const;

signals:
    // The last main window has closed.
    void programEnds();

private:
    QWidget *create(MainWindow window);
    void close(MainWindow window, bool toStrokeBrowser);
    void closed(MainWindow window, QObject *instance);
    void openModal(ModalWindow modal, QWidget *caller);
    void showProgress(QWidget *caller);

    ProgramRun &m_run;
    std::array<QPointer<QWidget>, MainWindowCount> m_windows;
    LazyPlugin<ProgressWindowFactory> m_progressWindows;
    // Instances closing in order to switch to the stroke-count browser.
    QHash<QObject *, bool> m_leavingForStrokeBrowser;
};
