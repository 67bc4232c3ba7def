#pragma once

#include "pinyindictionary.h"
#include "sharedtable.h"
#include "spokenpart.h"
#include "wordreadings.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class AudioSink;
class PhraseStream;
class RecordedVoice;
class Synthesizer;

// The program's one way to speak: every voice of every window speaks through one
// player, so a new phrase cuts off the last one at once and two never sound over each
// other. A phrase is planned (planSpeech) into recorded syllables, pauses and
// synthetic text, and played as one stream through one sink at one volume.
class PhrasePlayer
{
public:
    // recorded may be empty (missing, damaged, or the recorded voice switched off in
    // the settings): then the synthetic voice says everything. volumePercent is 0–100.
    // pinyin: the program's dictionary, which reads a character no word holds;
    // readings: the words' readings, by which the recorded voice reads Chinese.
    PhrasePlayer(AudioSink &sink, Synthesizer &synthesizer, std::unique_ptr<const RecordedVoice> recorded,
                 int volumePercent, SharedTable<PinyinDictionary> pinyin, SharedTable<WordReadings> readings);
    ~PhrasePlayer();

    // Cuts off what is playing and starts text. False only when neither voice can say
    // any of it; a missing sound device is not a failure (nothing is heard, the
    // learner goes on).
    bool speak(const QString &text);
    QList<SpokenPart> plan(const QString &text) const;
    void stop();
    // Starts reading the word readings on a thread of their own, so that the first
    // phrase does not wait for them.
    void prepare() const;

    int sampleRate() const;

private:
    bool hasRecording(const QString &reading) const;
    const RecordedVoice &recorded() const;

    AudioSink &m_sink;
    Synthesizer &m_synthesizer;
    mutable std::unique_ptr<const RecordedVoice> m_recorded;
    mutable bool m_rateChecked = false;
    double m_gain;
    SharedTable<PinyinDictionary> m_pinyin;
    SharedTable<WordReadings> m_readings;
    std::unique_ptr<PhraseStream> m_stream;
};
