#pragma once

#include <QString>

#include <optional>

// Modal messages to the learner. Inform and Ask carry the title "提示"; Announce is
// the one message shown under the program's own title.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual void Inform(const QString &text) = 0;
    // True for Yes.
    virtual bool Ask(const QString &question) = 0;
    virtual void Announce(const QString &text) = 0;
    // The typed text, or nothing when the box was cancelled.
    virtual std::optional<QString> InputBox(const QString &prompt, const QString &title,
                                            bool secret = false) = 0;
};
