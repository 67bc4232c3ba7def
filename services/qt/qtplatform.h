#pragma once

#include "clockrandom.h"
#include "messageboxprompter.h"
#include "pinyindictionary.h"
#include "platform.h"
#include "printinglibrary.h"
#include "qtdesktop.h"
#include "sharedtable.h"
#include "systemclock.h"
#include "voicelibrary.h"
#include "webpanelibrary.h"
#include "webrequestslibrary.h"

#include <memory>

class PhrasePlayer;

// The real platform of the program: voices that speak through one player on the
// desktop's sound server (recorded syllables from voiceFile and espeak-ng, loaded
// once the first window is painted), WebEngine panes (the engine loaded with the
// first), HTTP requests (Qt Network loaded with the first), printing (Qt Print
// Support loaded with the first print), the desktop's handlers, message boxes,
// clock-seeded draws and the system clock.
class QtPlatform : public Platform
{
public:
    // voiceFile: the recorded voice (voice.dat); when missing, damaged or switched
    // off in the settings, the synthetic voice says everything. pinyin: the
    // program's dictionary (the session's), which reads the characters spoken.
    explicit QtPlatform(
        Settings settings, const QString &voiceFile = {},
        SharedTable<PinyinDictionary> pinyin = SharedTable<PinyinDictionary>(&PinyinDictionary::builtIn));
    ~QtPlatform() override;

    std::unique_ptr<SpeechVoice> createVoice() override;
    BrowserPane *createPane(QWidget *parent) override;
    Desktop &desktop() override { return m_desktop; }
    Prompter &prompter() override { return m_prompter; }
    RandomSource &random() override { return m_random; }
    WebRequests &web() override { return m_web; }
    Printing &printing() override { return m_printing; }
    const Clock &clock() const override { return m_clock; }
    const Settings &settings() const override { return m_settings; }
    void prepare() override;
    // Whether the web engine has been loaded for a pane.
    bool webEngineLoaded() const { return m_webPanes.loaded(); }
    // Whether the synthetic voice and the sound output have been loaded.
    bool voiceLoaded() const { return m_voice.loaded(); }
    // Whether Qt Network has been loaded for a request.
    bool networkLoaded() const { return m_web.loaded(); }
    // Whether Qt Print Support has been loaded for a print.
    bool printingLoaded() const { return m_printing.loaded(); }

private:
    Settings m_settings;
    QtDesktop m_desktop;
    MessageBoxPrompter m_prompter;
    ClockRandom m_random;
    SystemClock m_clock;
    VoiceLibrary m_voice;
    std::unique_ptr<PhrasePlayer> m_player;
    WebPaneLibrary m_webPanes;
    WebRequestsLibrary m_web;
    PrintingLibrary m_printing;
};
