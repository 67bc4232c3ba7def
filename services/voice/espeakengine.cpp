#include "espeakengine.h"

#include <QStringList>

#include <espeak-ng/speak_lib.h>

namespace {

constexpr char MandarinVoice[] = "cmn-latn-pinyin";

// Collects rendered samples into the vector passed as the synthesis's user data.
int collectSamples(short *samples, int count, espeak_EVENT *events)
{
    if (samples && count > 0 && events && events->user_data) {
        auto *rendering = static_cast<QVector<qint16> *>(events->user_data);
        rendering->append(QVector<qint16>(samples, samples + count));
    }
    return 0; // go on synthesising
}

} // namespace

EspeakEngine &EspeakEngine::instance()
{
    // The library's state is process-wide, so its holder is too.
    static EspeakEngine engine;
    return engine;
}

EspeakEngine::EspeakEngine()
    : m_state(&EspeakEngine::start)
{ }

EspeakEngine::State EspeakEngine::start()
{
    State state;
    // Without DONT_EXIT the library ends the process when its data is missing.
    state.sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (state.sampleRate <= 0)
        return state;
    espeak_SetSynthCallback(collectSamples);
    state.ready = espeak_SetVoiceByName(MandarinVoice) == EE_OK;
    return state;
}

EspeakEngine::~EspeakEngine()
{
    if (m_state->sampleRate > 0)
        espeak_Terminate();
}

QString EspeakEngine::phonemes(const QString &text) const
{
    if (!ready())
        return {};
    const QByteArray utf8 = text.toUtf8();
    const void *position = utf8.constData();
    QStringList clauses;
    // Each call translates up to the next stop and moves position on; null at the end.
    while (position) {
        const char *clause = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0);
        if (clause && *clause)
            clauses.append(QString::fromUtf8(clause).trimmed());
    }
    return clauses.join(u' ');
}

QVector<qint16> EspeakEngine::render(const QString &text)
{
    QVector<qint16> rendering;
    if (!ready())
        return rendering;
    // Plain text, not SSML: "<" and "&" in a word are read, never parsed.
    const QByteArray utf8 = text.toUtf8();
    if (espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &rendering)
        != EE_OK)
        return {};
    return rendering;
}
