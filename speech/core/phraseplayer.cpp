/*
 * Turns a text into a list of parts, wraps the list in a stream and lets the sink pull samples
 * from it. Which planner runs depends on whether the recorded voice has any entries. The player
 * owns the stream, and the stream refers back to the player's recorded voice and to the
 * synthesizer, so all of these must stay alive while the sink plays.
 */
#include "phraseplayer.h"

#include "audiosink.h"
#include "phrasestream.h"
#include "recordedvoice.h"
#include "speechplan.h"
#include "synthesizer.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(speechPlan, "qingjian.speech", QtWarningMsg)

namespace {
// A plan as one line for the log: "da4 |350| da4+ren2 |60| de5", synthetic text in
// brackets.
QString described(const QList<SpokenPart> &parts)
{
    QString out;
    for (const SpokenPart &part : parts) {
        switch (part.kind) {
        case SpokenPart::Kind::Pause:
            out += QStringLiteral(" |%1| ").arg(part.pauseMs);
            continue;
        case SpokenPart::Kind::Recording:
            out += part.text;
            break;
        case SpokenPart::Kind::Synthetic:
            out += u'[' + part.text + u']';
            break;
        }
        out += part.joinsNext ? u'+' : u' ';
    }
    // A pause brings its own spaces after the space that ended the part before it; simplified()
    // folds the two into one and trims the ends.
    return out.simplified();
}
} // namespace

// A null recorded becomes an empty voice, so m_recorded can be dereferenced without a check. A
// volume of 150 is clamped to a gain of 1.0.
PhrasePlayer::PhrasePlayer(AudioSink &sink, Synthesizer &synthesizer, std::unique_ptr<const RecordedVoice> recorded,
                           int volumePercent, SharedTable<PinyinDictionary> pinyin, SharedTable<WordReadings> readings)
    : m_sink(sink)
    , m_synthesizer(synthesizer)
    , m_recorded(recorded ? std::move(recorded) : std::make_unique<const RecordedVoice>())
    , m_gain(std::clamp(volumePercent, 0, 100) / 100.0)
    , m_pinyin(std::move(pinyin))
    , m_readings(std::move(readings))
{ }

void PhrasePlayer::prepare() const
{
    // Only planSpeech uses the readings, and an empty voice never gets there. m_recorded is read
    // directly because recorded() would already ask the synthesizer for its rate.
    if (!m_recorded->isEmpty())
        m_readings.prepare();
}

const RecordedVoice &PhrasePlayer::recorded() const
{
    // Both voices go through one stream at one rate; recordings at another rate than
    // the synthetic voice's cannot join it. Asked at the first phrase, so that the
    // synthetic voice may still be setting up while the program starts.
    if (!m_rateChecked) {
        // Set whatever the outcome, so the voice can be replaced only on the first call, before
        // any stream holds a reference to it.
        m_rateChecked = true;
        if (m_synthesizer.ready() && !m_recorded->isEmpty() && m_recorded->sampleRate() != m_synthesizer.sampleRate())
            m_recorded = std::make_unique<const RecordedVoice>();
    }
    return *m_recorded;
}

PhrasePlayer::~PhrasePlayer()
{
    // The sink is only borrowed and may still be pulling, so it has to let go before the members
    // are destroyed.
    stop();
}

int PhrasePlayer::sampleRate() const
{
    return m_synthesizer.ready() ? m_synthesizer.sampleRate() : recorded().sampleRate();
}

bool PhrasePlayer::hasRecording(const QString &reading) const
{
    return recorded().contains(reading);
}

QList<SpokenPart> PhrasePlayer::plan(const QString &text) const
{
    if (recorded().isEmpty())
        return planSyntheticSpeech(text, m_pinyin.get());
    return planSpeech(
        text, [this](const QString &reading) { return hasRecording(reading); }, m_pinyin.get(), m_readings.get());
}

bool PhrasePlayer::speak(const QString &text)
{
    // Comes before planning, so the last phrase is cut off even when this one returns false.
    stop();
    QList<SpokenPart> parts = plan(text);
    qCDebug(speechPlan).noquote() << text << "->" << described(parts);
    const bool anyRecording = std::any_of(
        parts.cbegin(), parts.cend(), [](const SpokenPart &part) { return part.kind == SpokenPart::Kind::Recording; });
    if (!anyRecording && !m_synthesizer.ready())
        return false;
    m_stream = std::make_unique<PhraseStream>(std::move(parts), recorded(), m_synthesizer, sampleRate(), m_gain);
    m_sink.play(m_stream.get(), sampleRate());
    return true;
}

void PhrasePlayer::stop()
{
    // The order matters: until the sink has stopped it may read from the stream that the next line
    // frees.
    m_sink.stop();
    m_stream.reset();
}
