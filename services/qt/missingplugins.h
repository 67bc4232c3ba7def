#pragma once

#include "audiosink.h"
#include "browserpanes.h"
#include "printing.h"
#include "synthesizer.h"
#include "voicebackend.h"
#include "webrequests.h"

// The services as the program is without their plugins (a broken installation): the
// windows still open and work without what the plugin brings.

// Every request fails, as one to an unreachable server does.
class NoWebRequests : public WebRequests
{
public:
    void get(const QUrl &url, const QByteArray &authorization, QObject *context, Progress progress,
             Finished finished) override;
};

// No print dialog shows, as when the learner cancels it.
class NoPrinting : public Printing
{
public:
    bool print(const QPageSize &, const QString &, QWidget *, const Paint &) override { return false; }
};

// Each pane says that no web page can be shown.
class NoBrowserPanes : public BrowserPanes
{
public:
    BrowserPane *createPane(QWidget *parent) override;
};

// Nothing is heard, as without a sound device, and the synthetic voice cannot speak;
// recordings still plan phrases.
class NoVoiceBackend : public VoiceBackend
{
public:
    AudioSink &sink() override { return m_sink; }
    Synthesizer &synthesizer() override { return m_synthesizer; }
    void prepare() override { }

private:
    class Silence : public AudioSink
    {
    public:
        bool play(QIODevice *, int) override { return false; }
        void stop() override { }
    };
    class Mute : public Synthesizer
    {
    public:
        bool ready() const override { return false; }
        int sampleRate() const override { return 0; }
        QVector<qint16> render(const QString &) override { return {}; }
    };
    Silence m_sink;
    Mute m_synthesizer;
};
