#pragma once

#include "destination.h"

#include <optional>

// The main windows: each exists at most once and carries a bar of buttons (the
// idiom chain excepted), between which the program switches.
enum class MainWindow {
    Dictation, // DictationWindow, the start-up window
    StrokeBrowser, // StrokeBrowser
    FrequencyBrowser, // FrequencyBrowser
    IdiomChain, // IdiomChainWindow
    Resources, // ResourcesWindow
};
constexpr int MainWindowCount = 5;

// Windows opened modally over their caller.
enum class ModalWindow {
    None,
    VocabularyTest, // VocabularyTestDialog
    Textbook, // TextbookDialog
    About, // AboutDialog
    Progress, // ProgressWindow
};

// Every rule of switching between windows, free of any widget.
namespace SwitchRules {

// What a bar button of one main window does.
struct Step
{
    enum class Caller { Stays, Closes, Hides };

    // The main window to show first (created afresh when it is not open).
    std::optional<MainWindow> show;
    // Or the window to open modally over the caller.
    ModalWindow modal = ModalWindow::None;
    // What happens to the caller once the target is shown.
    Caller caller = Caller::Stays;
    // The caller closes in order to switch to the stroke-count browser, which must
    // then survive the close (the window manager remembers this).
    bool toStrokeBrowser = false;

    friend bool operator==(const Step &, const Step &) = default;
};

// A button leading to the caller itself is disabled and does nothing.
Step onButton(MainWindow caller, Destination destination);

// What else happens once a main window has closed.
struct AfterClose
{
    bool closeStrokeBrowser = false;
    // The idiom chain brings the dictation window back (loaded afresh when it had
    // been closed, as it was left when it was only hidden).
    bool showDictation = false;

    friend bool operator==(const AfterClose &, const AfterClose &) = default;
};

// toStrokeBrowser: the window closed to switch to the stroke-count browser.
AfterClose onClosed(MainWindow closed, bool toStrokeBrowser);

// The program ends when no main window is left, neither shown nor hidden.
constexpr bool programEnds(int mainWindowsLeft)
{
    return mainWindowsLeft == 0;
}

} // namespace SwitchRules
