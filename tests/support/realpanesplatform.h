#pragma once

#include "browserpanes.h"
#include "fakeservices.h"
#include "platform.h"
#include "qtplatform.h"
#include "webenginepane.h"

// Real WebEngine panes and HTTP requests for windows that talk to a server of the test's own;
// scripted answers instead of message boxes, and voices that only record.
class RealPanesPlatform : public Platform, public BrowserPanes
{
public:
    explicit RealPanesPlatform(Settings settings)
        : m_real(std::move(settings))
    { }
    std::unique_ptr<SpeechVoice> createVoice() override { return std::make_unique<FakeVoice>(m_speech); }
    BrowserPanes &panes() override { return *this; }
    BrowserPane *createPane(QWidget *parent) override { return new WebEnginePane(parent); }
    Desktop &desktop() override { return m_desktop; }
    Prompter &prompter() override { return prompterFake; }
    RandomSource &random() override { return m_real.random(); }
    WebRequests &web() override { return m_real.web(); }
    Printing &printing() override { return m_real.printing(); }
    const Clock &clock() const override { return m_real.clock(); }
    const Settings &settings() const override { return m_real.settings(); }

    FakePrompter prompterFake;

private:
    QtPlatform m_real;
    SpeechLog m_speech;
    FakeDesktop m_desktop;
};
