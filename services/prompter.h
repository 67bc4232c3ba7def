#pragma once

#include <QString>

#include <optional>

// Modal messages to the learner. Inform and ask carry the title "提示"; announce is
// the one message shown under the program's own title.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual void inform(const QString &text) = 0;
    // True for Yes.
    virtual bool ask(const QString &question) = 0;
    // A question before something is deleted for good: No is the default button,
    // so a key pressed without reading keeps everything. True for Yes.
    virtual bool confirmDeletion(const QString &question) = 0;
    virtual void announce(const QString &text) = 0;
    // The typed text, or nothing when the box was cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title, bool secret = false) = 0;
};
