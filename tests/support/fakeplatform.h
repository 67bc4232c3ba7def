#pragma once

#include "browserpane.h"
#include "desktop.h"
#include "platform.h"
#include "prompter.h"
#include "randomsource.h"
#include "speechvoice.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <memory>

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
    explicit FakeVoice(SpeechLog &log) : m_log(log) {}
    bool Speak(const QString &text) override;

private:
    SpeechLog &m_log;
};

// Records navigations and written bodies; the test plays the engine by calling
// complete(), setBody() and the signals.
class FakePane : public BrowserPane
{
    Q_OBJECT
public:
    explicit FakePane(QWidget *parent);

    QWidget *view() override { return m_view; }
    void Navigate(const QString &target) override;
    void SetSilent(bool silent) override { silent_ = silent; }
    void Refresh() override { ++refreshes; }
    void ReadBody(std::function<void(const QString &)> done) override { done(body); }
    void WriteBody(const QString &markup) override;
    QString LocationUrl() const override { return navigations.value(navigations.size() - 1); }

    // Acts as the engine finishing the last navigation with the given body.
    void complete(const QString &markup);

    QStringList navigations;
    QStringList writtenBodies;
    QString body;
    int refreshes = 0;
    bool silent_ = false;

private:
    QWidget *m_view;
};

class FakeDesktop : public Desktop
{
public:
    void OpenExternal(const QString &target) override { opened.append(target); }
    QStringList opened;
};

// Answers questions from a queue (Yes when empty) and records every message.
class FakePrompter : public Prompter
{
public:
    void Inform(const QString &text) override;
    bool Ask(const QString &question) override;
    void Announce(const QString &text) override { announced.append(text); }
    std::optional<QString> InputBox(const QString &prompt, const QString &title, bool secret) override;

    QStringList informed;
    QStringList asked;
    QStringList announced;
    QStringList inputPrompts;
    QQueue<bool> answers;
    QQueue<std::optional<QString>> inputs;
    // Runs inside Inform, as the user's reaction while the box is open.
    std::function<void(const QString &)> onInform;
};

// Returns the scripted draws in order, then 0.
class ScriptedRandom : public RandomSource
{
public:
    double Next() override { return draws.isEmpty() ? 0.0 : draws.dequeue(); }
    QQueue<double> draws;
};

class FakePlatform : public Platform
{
public:
    FakePlatform() = default;
    explicit FakePlatform(Settings settings) : m_settings(std::move(settings)) {}

    std::unique_ptr<SpeechVoice> CreateVoice() override;
    BrowserPane *CreatePane(QWidget *parent) override;
    Desktop &desktop() override { return desktopFake; }
    Prompter &prompter() override { return prompterFake; }
    RandomSource &random() override { return randomFake; }
    const Settings &settings() const override { return m_settings; }
    Settings &mutableSettings() { return m_settings; }

    // Panes in creation order; a pane deleted with its window becomes null.
    QList<QPointer<FakePane>> panes;
    SpeechLog speech;
    int voicesCreated = 0;
    FakeDesktop desktopFake;
    FakePrompter prompterFake;
    ScriptedRandom randomFake;

private:
    Settings m_settings;
};
