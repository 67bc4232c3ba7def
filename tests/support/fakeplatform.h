#pragma once

#include "browserpanes.h"
#include "fakeservices.h"
#include "platform.h"
#include "printdialogprinting.h"
#include "recordingpane.h"
#include "recordingrequests.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <memory>

// A recording pane with a widget to place in a window.
class FakePane : public RecordingPane
{
    Q_OBJECT
public:
    explicit FakePane(QWidget *parent);
    QWidget *view() override { return m_view; }

private:
    QWidget *m_view;
};

// Its own panes are fakes that record what the window asked of them.
class FakePlatform : public Platform, public BrowserPanes
{
public:
    FakePlatform() = default;
    explicit FakePlatform(Settings settings)
        : m_settings(std::move(settings))
    { }

    std::unique_ptr<SpeechVoice> createVoice() override;
    BrowserPanes &panes() override { return *this; }
    BrowserPane *createPane(QWidget *parent) override;
    Desktop &desktop() override { return desktopFake; }
    Prompter &prompter() override { return prompterFake; }
    RandomSource &random() override { return randomFake; }
    // Real requests: window tests reach servers of their own on 127.0.0.1.
    WebRequests &web() override { return webRecorded; }
    // The real print dialog, which tests answer.
    Printing &printing() override { return printingReal; }
    const Clock &clock() const override { return clockFake; }
    const Settings &settings() const override { return m_settings; }
    Settings &mutableSettings() { return m_settings; }

    // Panes in creation order; a pane deleted with its window becomes null.
    QList<QPointer<FakePane>> panesMade;
    SpeechLog speech;
    int voicesCreated = 0;
    FakeDesktop desktopFake;
    FakePrompter prompterFake;
    ScriptedRandom randomFake;
    FixedClock clockFake;
    RecordingRequests webRecorded;
    PrintDialogPrinting printingReal;

private:
    Settings m_settings;
};
