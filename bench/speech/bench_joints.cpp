// Words spoken in the recorded voice, joined as the stream joins them: 200 phrases
// of four-character idioms (each read a character at a time from the built-in
// dictionary, one word of four joined syllables, the voice's missing syllables said
// by espeak-ng in their place).
//  - Joints: the largest step from one sample to the next at any joint, against the
//    99.9th percentile and the largest step inside the clips themselves.
//  - Readiness: the time to make a whole phrase, against the length of its first
//    syllable (the phrase must be ready before that syllable has been heard).
//  - Pace: syllables a second inside the words.
// With --wav FILE WORD... it writes the stream of the given words instead
// (syllables joined by '+', e.g. ni2+hao3 dong1+xi5), for measuring by ear-free tools.
#include "appdir.h"
#include "espeakengine.h"
#include "phrasestream.h"
#include "pinyindictionary.h"
#include "recordedvoice.h"
#include "syllablejoin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
const QString VoiceFile = QStringLiteral(QJ_DATA_DIR "/voice.dat");
constexpr int WordPauseMs = 60;

QList<SpokenPart> wordParts(const QStringList &syllables, const RecordedVoice &voice)
{
    QList<SpokenPart> parts;
    for (const QString &syllable : syllables) {
        SpokenPart part = voice.contains(syllable) ? SpokenPart::recording(syllable) : SpokenPart::synthetic(syllable);
        part.joinsNext = true;
        parts.append(part);
    }
    parts.last().joinsNext = false;
    return parts;
}

QVector<qint16> drain(PhraseStream &stream)
{
    const QByteArray bytes = stream.readAll();
    QVector<qint16> samples(bytes.size() / 2);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    return samples;
}

void writeWav(const QString &path, const QVector<qint16> &samples, int rate)
{
    QByteArray wav("RIFF");
    auto u32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char *>(&v), 2); };
    u32(quint32(36 + 2 * samples.size()));
    wav.append("WAVEfmt ");
    u32(16), u16(1), u16(1), u32(quint32(rate)), u32(quint32(2 * rate)), u16(2), u16(16);
    wav.append("data");
    u32(quint32(2 * samples.size()));
    wav.append(reinterpret_cast<const char *>(samples.constData()), 2 * samples.size());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(wav);
}

int largestStep(const QVector<qint16> &s, qsizetype from, qsizetype to)
{
    int step = 0;
    for (qsizetype i = std::max<qsizetype>(from, 1); i < std::min(to, s.size()); ++i)
        step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const RecordedVoice voice(VoiceFile);
    EspeakEngine &engine = EspeakEngine::instance();
    if (voice.isEmpty() || !engine.ready()) {
        std::fprintf(stderr, "voice.dat or espeak-ng's Mandarin voice is missing\n");
        return 1;
    }
    const int rate = voice.sampleRate();
    const QStringList args = app.arguments();
    if (args.size() > 2 && args.at(1) == QStringLiteral("--wav")) {
        // Prints where each syllable lies in the file: reading, first and last sample
        // (a joint's cross-fade belongs to both syllables).
        QList<SpokenPart> parts;
        qsizetype wordStart = 0;
        for (const QString &word : args.mid(3)) {
            if (!parts.isEmpty()) {
                parts.append(SpokenPart::pause(WordPauseMs));
                wordStart += qsizetype(rate) * WordPauseMs / 1000;
            }
            const QList<SpokenPart> syllables = wordParts(word.split(u'+'), voice);
            QList<QVector<qint16>> clips;
            qsizetype end = 0;
            for (const SpokenPart &part : syllables) {
                clips.append(part.kind == SpokenPart::Kind::Recording ? voice.samples(part.text)
                                                                      : engine.render(part.text));
                const qsizetype start = clips.size() == 1 ? 0 : end - qsizetype(rate) * CrossFadeMs / 1000;
                end = joinSyllables(clips, rate).size();
                std::printf("%s %lld %lld\n", qPrintable(part.text), qint64(wordStart + start),
                            qint64(wordStart + end));
            }
            wordStart += end;
            parts += syllables;
        }
        PhraseStream stream(parts, voice, engine, rate, 1.0);
        writeWav(args.at(2), drain(stream), rate);
        return 0;
    }

    const PinyinDictionary dictionary = PinyinDictionary::builtIn();
    QFile file(QStringLiteral(QJ_DATA_DIR "/成语.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QStringDecoder gbk("GB18030");
    const QString text = gbk.decode(file.readAll());
    const QStringList idioms = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    std::vector<int> insideSteps;
    std::vector<int> jointSteps;
    std::vector<double> readyMs, firstSyllableMs;
    double wordSeconds = 0;
    int wordSyllables = 0, phrases = 0, synthetic = 0;
    for (const QString &idiom : idioms) {
        if (phrases == 200)
            break;
        QStringList syllables;
        for (const QChar c : idiom)
            syllables.append(dictionary.syllableOf(QString(c)));
        if (syllables.contains(QString()))
            continue;
        ++phrases;
        const QList<SpokenPart> parts = wordParts(syllables, voice);
        QElapsedTimer clock;
        clock.start();
        PhraseStream stream(parts, voice, engine, rate, 1.0);
        const QVector<qint16> heard = drain(stream);
        readyMs.push_back(clock.nsecsElapsed() / 1e6);
        QList<QVector<qint16>> clips;
        for (const SpokenPart &part : parts) {
            clips.append(part.kind == SpokenPart::Kind::Recording ? voice.samples(part.text)
                                                                  : engine.render(part.text));
            synthetic += part.kind != SpokenPart::Kind::Recording;
        }
        firstSyllableMs.push_back(1000.0 * clips.first().size() / rate);
        wordSeconds += double(heard.size()) / rate;
        wordSyllables += int(clips.size());
        for (const QVector<qint16> &clip : clips) {
            for (qsizetype i = 1; i < clip.size(); ++i)
                insideSteps.push_back(std::abs(clip[i] - clip[i - 1]));
        }
        // Each joint on its own: where the joined pair leaves the first clip and
        // where it takes up the second one's tail.
        for (qsizetype i = 0; i + 1 < clips.size(); ++i) {
            const QVector<qint16> pair = joinSyllables({clips[i], clips[i + 1]}, rate);
            const QVector<qint16> &b = clips[i + 1];
            qsizetype from = 0;
            while (from < pair.size() && from < clips[i].size() && pair[from] == clips[i][from])
                ++from;
            qsizetype tail = 0;
            while (tail < pair.size() && tail < b.size() && pair[pair.size() - 1 - tail] == b[b.size() - 1 - tail])
                ++tail;
            jointSteps.push_back(largestStep(pair, from - 2, pair.size() - tail + 2));
        }
    }
    std::sort(insideSteps.begin(), insideSteps.end());
    std::sort(jointSteps.begin(), jointSteps.end());
    std::vector<double> margin;
    for (size_t i = 0; i < readyMs.size(); ++i)
        margin.push_back(readyMs[i] / firstSyllableMs[i]);
    std::sort(margin.begin(), margin.end());
    std::sort(readyMs.begin(), readyMs.end());
    std::printf("%d phrases, %d syllables (%d by the synthetic voice), %zu joints\n", phrases, wordSyllables, synthetic,
                jointSteps.size());
    std::printf("step between samples inside the clips: 99.9th percentile %d, largest %d; at the joints: median "
                "%d, largest %d\n",
                insideSteps[insideSteps.size() * 999 / 1000], insideSteps.back(), jointSteps[jointSteps.size() / 2],
                jointSteps.back());
    std::printf("whole phrase made: median %.2f ms, worst %.2f ms; as a share of its first syllable's length: "
                "median %.3f, worst %.3f\n",
                readyMs[readyMs.size() / 2], readyMs.back(), margin[margin.size() / 2], margin.back());
    std::printf("pace inside the words: %.2f syllables a second\n", wordSyllables / wordSeconds);
    return 0;
}
