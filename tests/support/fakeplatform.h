#pragma once

#include "browserpane.h"
#include "fakeservices.h"
#include "platform.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <memory>

// Records navigations and written bodies; the test plays the engine by calling
// complete(), setBody() and the signals.
class FakePane : public BrowserPane
{
    Q_OBJECT
public:
    explicit FakePane(QWidget *parent);

    QWidget *view() override { return m_view; }
    void navigate(const QString &target) override;
    void setSilent(bool silent) override { silent_ = silent; }
    void refresh() override { ++refreshes; }
    void readBody(std::function<void(const QString &)> done) override { done(body); }
    void writeBody(const QString &markup) override;
    QString locationUrl() const override { return navigations.value(navigations.size() - 1); }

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

class FakePlatform : public Platform
{
public:
    FakePlatform() = default;
    explicit FakePlatform(Settings settings) : m_settings(std::move(settings)) {}

    std::unique_ptr<SpeechVoice> createVoice() override;
    BrowserPane *createPane(QWidget *parent) override;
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
