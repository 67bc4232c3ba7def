#pragma once

#include "clockrandom.h"
#include "messageboxprompter.h"
#include "platform.h"
#include "qtdesktop.h"
#include "systemclock.h"

// The real platform of the program: espeak-ng voices that play aloud, WebEngine
// panes, the desktop's handlers, message boxes, clock-seeded draws and the system clock.
class QtPlatform : public Platform
{
public:
    explicit QtPlatform(Settings settings);

    std::unique_ptr<SpeechVoice> createVoice() override;
    BrowserPane *createPane(QWidget *parent) override;
    Desktop &desktop() override { return m_desktop; }
    Prompter &prompter() override { return m_prompter; }
    RandomSource &random() override { return m_random; }
    const Clock &clock() const override { return m_clock; }
    const Settings &settings() const override { return m_settings; }

private:
    Settings m_settings;
    QtDesktop m_desktop;
    MessageBoxPrompter m_prompter;
    ClockRandom m_random;
    SystemClock m_clock;
};
