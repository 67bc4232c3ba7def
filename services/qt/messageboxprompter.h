#pragma once

#include "prompter.h"

// Modal message boxes and the input box, in front of the active window, with
// Chinese button captions.
class MessageBoxPrompter : public Prompter
{
public:
    static inline const QString NoticeTitle = QStringLiteral("提示");
    static inline const QString ProgramTitle = QStringLiteral("青简");

    void inform(const QString &text) override;
    bool ask(const QString &question) override;
    bool confirmDeletion(const QString &question) override;
    void announce(const QString &text) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title, bool secret = false) override;
};
