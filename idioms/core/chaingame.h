#pragma once

#include "chaincandidates.h"
#include "idiomlist.h"

#include <QString>

#include <optional>
#include <vector>

class HomophoneIndex;
class PinyinDictionary;

// What the chain game shows and asks of its window. The window implements it with
// its panes, list, status bar and message boxes.
class ChainFrontEnd
{
public:
    virtual ~ChainFrontEnd() = default;
    // The online dictionary entry of text, in the lower pane; nothing waits for it.
    virtual void lookUp(const QString &text) = 0;
    virtual void writeChainPage(const QString &markup) = 0;
    virtual void showStatus(const QString &text) = 0;
    // The list's marks changed: repaint its colours.
    virtual void marksChanged() = 0;
    // Calls ChainGame::continueWork() once the events waiting now have been handled,
    // so clicks and page loads get through while a step runs.
    virtual void continueLater() = 0;
    virtual void inform(const QString &message) = 0;
};

// The rules of the idiom chain window: a step from an idiom to those that begin
// with its last character or a character that sounds the same, the search that
// marks idioms red, and the order in which they talk to the window.
//
// A step walks the homophones a piece at a time and lets the window's events in
// between (continueLater). A step started meanwhile, by a click or a search, runs
// to its end before the interrupted one goes on, which then writes its page last.
class ChainGame
{
public:
    ChainGame(IdiomList idioms, const PinyinDictionary &dictionary, const HomophoneIndex &homophones,
              ChainFrontEnd &frontEnd);

    const IdiomList &idioms() const { return m_idioms; }

    // An entry of the list was clicked or reached with an arrow key.
    void pickIdiom(const QString &idiom);
    // A mouse button was released in the chain page; only a focused link steps.
    void followLink(const QString &focusedTag, const QString &focusedText);
    // "查找成语": mark the idioms containing text, step on text, then tell the
    // learner how many were found. An empty text does nothing.
    void search(const QString &text);

    // Writes the page with the first part and a waiting note, counts the progress
    // up while homophones are searched, then writes the whole page.
    void chainStep(const QString &text);

    // The next piece of the newest unfinished step, after the events continueLater
    // waited for.
    void continueWork();

private:
    struct Step
    {
        QString text;
        // Told once the step's page is written (a search's count).
        std::optional<QString> report;
        // Empty until the step starts, after events waiting when it was asked for.
        std::optional<ChainWalk> walk;
    };

    void waitForEvents();
    // Runs the newest steps until one waits for events or none is left.
    void runPieces();
    void runPiece();

    IdiomList m_idioms;
    const PinyinDictionary &m_dictionary;
    const HomophoneIndex &m_homophones;
    ChainFrontEnd &m_frontEnd;
    // Unfinished steps, the newest last.
    std::vector<Step> m_steps;
    bool m_waitingForEvents = false;
};
