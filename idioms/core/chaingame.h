#pragma once

#include "idiomlist.h"

#include <QString>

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
    // Lets clicks and page loads through while a step runs. A click may start a
    // new step from here; it runs to its end before the interrupted one goes on.
    virtual void handlePendingEvents() = 0;
    virtual void inform(const QString &message) = 0;
};

// The rules of the idiom chain window: a step from an idiom to those that begin
// with its last character or a character that sounds the same, the search that
// marks idioms red, and the order in which they talk to the window.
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
    void chainStep(QString text);

private:
    IdiomList m_idioms;
    const PinyinDictionary &m_dictionary;
    const HomophoneIndex &m_homophones;
    ChainFrontEnd &m_frontEnd;
};
