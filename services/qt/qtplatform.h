#pragma once

#include "browserpanes.h"
#include "clockrandom.h"
#include "lazyplugin.h"
#include "messageboxprompter.h"
#include "missingplugins.h"
#include "pinyindictionary.h"
#include "platform.h"
#include "printing.h"
#include "qtdesktop.h"
#include "sharedtable.h"
#include "systemclock.h"
#include "voicebackend.h"
#include "webrequests.h"
#include "wordreadings.h"

#include <memory>

class PhrasePlayer;
class RecordedVoice;

// The real platform of the program: voices that speak through one player on the
// desktop's sound server (recorded syllables from voiceFile and espeak-ng, loaded
// once the first window is painted), WebEngine panes (the plugin qingjian-webengine
// loaded with the first), HTTP requests (qingjian-network, with the first), printing
// (qingjian-printing, with the first print), the desktop's handlers, message boxes,
// clock-seeded draws and the system clock. A service from a plugin is asked for only
// when it is used, which loads its plugin.
class QtPlatform : public Platform
{
public:
    // voiceFile: the recorded voice (voice.dat); when missing, damaged or switched
    // off in the settings, the synthetic voice says everything. readingsFile: the
    // word readings (readings.txt) by which it reads Chinese. pinyin: the program's
    // dictionary (the session's), which reads the characters spoken.
    explicit QtPlatform(
        Settings settings, const QString &voiceFile = {}, const QString &readingsFile = {},
        SharedTable<PinyinDictionary> pinyin = SharedTable<PinyinDictionary>(&PinyinDictionary::builtIn));
    ~QtPlatform() override;

    std::unique_ptr<SpeechVoice> createVoice() override;
    BrowserPanes &panes() override;
    Desktop &desktop() override { return m_desktop; }
    Prompter &prompter() override { return m_prompter; }
    RandomSource &random() override { return m_random; }
    WebRequests &web() override { return *m_web.get(); }
    Printing &printing() override { return *m_printing.get(); }
    const Clock &clock() const override { return m_clock; }
    const Settings &settings() const override { return m_settings; }
    void prepare() override;

private:
    PhrasePlayer &player();

    Settings m_settings;
    QtDesktop m_desktop;
    MessageBoxPrompter m_prompter;
    ClockRandom m_random;
    SystemClock m_clock;
    NoVoiceBackend m_noVoice;
    NoBrowserPanes m_noPanes;
    NoWebRequests m_noWeb;
    NoPrinting m_noPrinting;
    LazyPlugin<BrowserPanes> m_panes;
    LazyPlugin<WebRequests> m_web;
    LazyPlugin<Printing> m_printing;
    LazyPlugin<VoiceBackend> m_voice;
    // What the player is made with, kept until then.
    std::unique_ptr<const RecordedVoice> m_recorded;
    SharedTable<PinyinDictionary> m_pinyin;
    SharedTable<WordReadings> m_readings;
    // Made from the plugin's sink and synthesizer by prepare() once the first window
    // is painted, or by the first phrase spoken before that; destroyed first, which
    // stops what it plays.
    std::unique_ptr<PhrasePlayer> m_player;
};
