#pragma once

#include "dictationplan.h"
#include "wordpanel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What a dictation session asks of whoever shows the dictated item: the dictation
// window's display in the program, a recording double in tests (the window around it
// is a DictationWindowFrontEnd). The session decides what happens and
// in which order; the front end only shows, speaks and keeps time.
class DictationFrontEnd
{
public:
    virtual ~DictationFrontEnd() = default;

    // Runs step once, ms milliseconds from now.
    virtual void after(int ms, std::function<void()> step) = 0;

    // A new item, entry: the tiles empty, the pinyin labels and hints of plan (the
    // hints visible for a polyphone), the rows showing rows with the item hidden.
    virtual void showDictation(const QString &entry, const DictationPlan &plan, bool polyphone,
                               const WordPanel::Rows &rows) = 0;
    // The tiles show texts, tile 0 first.
    virtual void showTiles(const QStringList &texts) = 0;
    // The rows and hints once the item is filled in. entryHeadsWords: the first
    // label of the words row now shows the item itself.
    virtual void showRevealedRows(const WordPanel::Rows &rows, const QStringList &hints, bool entryHeadsWords) = 0;
    virtual void speak(const QString &text) = 0;
    virtual void inform(const QString &message) = 0;

    // The writing pad's grade of what was written for the dictated character: true
    // when right; nothing when nothing was written or there is no pad for it.
    virtual std::optional<bool> gradeWriting() = 0;

    // The reveal timer fires after ms; 0 stops it.
    virtual void setRevealTimer(int ms) = 0;
    // The auto timer asks for the next item every ms; 0 stops it.
    virtual void setAutoTimer(int ms) = 0;

    // fileName could not be written. True when the learner keeps the window open to
    // try again.
    virtual bool keepOpenAfterFailedSave(const QString &fileName) = 0;
};
