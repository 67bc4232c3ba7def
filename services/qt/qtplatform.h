#pragma once

#include "clockrandom.h"
#include "messageboxprompter.h"
#include "platform.h"
#include "qtdesktop.h"

// The real platform of the program: espeak-ng voices that play aloud, WebEngine
// panes, the desktop's handlers, message boxes and clock-seeded draws.
class QtPlatform : public Platform
{
public:
    explicit QtPlatform(Settings settings);

    std::unique_ptr<SpeechVoice> createVoice() override;
    BrowserPane *createPane(QWidget *parent) override;
    Desktop &desktop() override { return m_desktop; }
    Prompter &prompter() override { return m_prompter; }
    RandomSource &random() override { return m_random; }
    const Settings &settings() const override { return m_settings; }

private:
    Settings m_settings;
    QtDesktop m_desktop;
    MessageBoxPrompter m_prompter;
    ClockRandom m_random;
};
