#include "switchrules.h"

namespace SwitchRules {

namespace {
std::optional<MainWindow> mainWindowOf(Destination destination)
{
    switch (destination) {
    case Destination::Dictation:
        return MainWindow::Dictation;
    case Destination::StrokeBrowser:
        return MainWindow::StrokeBrowser;
    case Destination::FrequencyBrowser:
        return MainWindow::FrequencyBrowser;
    case Destination::IdiomChain:
        return MainWindow::IdiomChain;
    case Destination::Resources:
        return MainWindow::Resources;
    case Destination::VocabularyTest:
    case Destination::Textbook:
    case Destination::About:
    case Destination::Review:
    case Destination::Progress:
        return std::nullopt;
    }
    return std::nullopt;
}

ModalWindow modalOf(Destination destination)
{
    switch (destination) {
    case Destination::VocabularyTest:
        return ModalWindow::VocabularyTest;
    case Destination::Textbook:
        return ModalWindow::Textbook;
    case Destination::About:
        return ModalWindow::About;
    case Destination::Progress:
        return ModalWindow::Progress;
    default:
        return ModalWindow::None;
    }
}
} // namespace

Step onButton(MainWindow caller, Destination destination)
{
    Step step;
    step.show = mainWindowOf(destination);
    if (!step.show) {
        step.modal = modalOf(destination);
        return step;
    }
    if (*step.show == caller)
        return {};
    // The dictation window only hides behind the idiom chain, so that it comes
    // back unchanged; every other switch closes the caller.
    const bool hides = caller == MainWindow::Dictation && *step.show == MainWindow::IdiomChain;
    step.caller = hides ? Step::Caller::Hides : Step::Caller::Closes;
    step.toStrokeBrowser = *step.show == MainWindow::StrokeBrowser;
    return step;
}

AfterClose onClosed(MainWindow closed, bool toStrokeBrowser)
{
    AfterClose after;
    switch (closed) {
    case MainWindow::Dictation:
    case MainWindow::FrequencyBrowser:
        // Closing either by its close box must end the program, so it takes an
        // open stroke-count browser with it.
        after.closeStrokeBrowser = !toStrokeBrowser;
        break;
    case MainWindow::IdiomChain:
        after.showDictation = true;
        break;
    case MainWindow::StrokeBrowser:
    case MainWindow::Resources:
        break;
    }
    return after;
}

} // namespace SwitchRules
