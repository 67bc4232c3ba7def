#pragma once

#include "clock.h"
#include "desktop.h"
#include "prompter.h"
#include "randomsource.h"
#include "speechvoice.h"

#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>

// Fakes of the platform services that need no widget: they record what they were
// asked and answer from scripts the test fills.

// Every text handed to any voice of the platform, in order. A voice fails while
// speechWorks is false.
struct SpeechLog
{
    QStringList spoken;
    bool speechWorks = true;
};

class FakeVoice : public SpeechVoice
{
public:
    explicit FakeVoice(SpeechLog &log)
        : m_log(log)
    { }
    bool speak(const QString &text) override;

private:
    SpeechLog &m_log;
};

class FakeDesktop : public Desktop
{
public:
    bool openExternal(const QString &target) override
    {
        opened.append(target);
        return opens;
    }
    QStringList opened;
    // False stands for a desktop with no handler for the target (no PDF viewer).
    bool opens = true;
};

// Answers questions from a queue (Yes when empty) and records every message; a
// question before a deletion is also in deletionQuestions.
class FakePrompter : public Prompter
{
public:
    void inform(const QString &text) override;
    bool ask(const QString &question) override;
    bool confirmDeletion(const QString &question) override;
    void announce(const QString &text) override { announced.append(text); }
    std::optional<QString> inputBox(const QString &prompt, const QString &title, bool secret) override;

    QStringList informed;
    QStringList asked;
    QStringList deletionQuestions;
    QStringList announced;
    QStringList inputPrompts;
    QQueue<bool> answers;
    QQueue<std::optional<QString>> inputs;
    // Runs inside inform, as the user's reaction while the box is open.
    std::function<void(const QString &)> onInform;
};

// Stands still at the moment the test sets: a morning in the middle of a school term
// unless the test moves it.
class FixedClock : public Clock
{
public:
    QDateTime now() const override { return moment; }
    QDateTime moment{QDate(2026, 12, 16), QTime(9, 0)};
};

// Returns the scripted draws in order, then 0.
class ScriptedRandom : public RandomSource
{
public:
    double next() override { return draws.isEmpty() ? 0.0 : draws.dequeue(); }
    QQueue<double> draws;
};
