#pragma once

#include "settings.h"

#include <memory>

class BrowserPanes;
class Clock;
class Desktop;
class Printing;
class Prompter;
class RandomSource;
class SpeechVoice;
class WebRequests;

// Everything a window takes from its platform. The program wires the real services,
// tests wire fakes that record what happened.
class Platform
{
public:
    virtual ~Platform() = default;

    // Each window that speaks creates its own voice when it loads. Never null: a
    // voice that could not be created fails when asked to speak.
    virtual std::unique_ptr<SpeechVoice> createVoice() = 0;
    // Makes the windows' browser panes.
    virtual BrowserPanes &panes() = 0;
    virtual Desktop &desktop() = 0;
    virtual Prompter &prompter() = 0;
    virtual RandomSource &random() = 0;
    virtual WebRequests &web() = 0;
    virtual Printing &printing() = 0;
    virtual const Clock &clock() const = 0;
    virtual const Settings &settings() const = 0;
    // Starts setting up, beside the windows, what the services take long to set up
    // before their first use (the synthetic voice). Returns at once.
    virtual void prepare() { }
};
