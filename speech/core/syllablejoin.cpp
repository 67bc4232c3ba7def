#include "syllablejoin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {
// Samples quieter than this share of the syllable's peak at an inner edge are
// silence (about 35 dB down).
constexpr int SilenceBelowPeak = 56;

// The syllable without the silence before it (leading) and after it (trailing).
QVector<qint16> trimmed(const QVector<qint16> &samples, bool leading, bool trailing)
{
    int peak = 0;
    for (const qint16 s : samples)
        peak = std::max(peak, std::abs(int(s)));
    const int threshold = peak / SilenceBelowPeak;
    const auto loud = [threshold](qint16 s) { return std::abs(int(s)) > threshold; };
    qsizetype begin = 0;
    qsizetype end = samples.size();
    if (leading)
        begin = std::find_if(samples.cbegin(), samples.cend(), loud) - samples.cbegin();
    if (trailing && begin < end)
        end = samples.size() - (std::find_if(samples.crbegin(), samples.crend(), loud) - samples.crbegin());
    return begin < end ? samples.mid(begin, end - begin) : QVector<qint16>();
}
} // namespace

QVector<qint16> joinSyllables(const QList<QVector<qint16>> &syllables, int sampleRate)
{
    QList<QVector<qint16>> sounding;
    for (qsizetype i = 0; i < syllables.size(); ++i) {
        QVector<qint16> part = trimmed(syllables.at(i), i > 0, i + 1 < syllables.size());
        if (!part.isEmpty())
            sounding.append(std::move(part));
    }
    QVector<qint16> word;
    for (const QVector<qint16> &next : sounding) {
        const qsizetype overlap =
            std::min({qsizetype(sampleRate) * CrossFadeMs / 1000, word.size() / 2, next.size() / 2});
        const qsizetype start = word.size() - overlap;
        for (qsizetype k = 0; k < overlap; ++k) {
            // Raised-cosine gains that sum to one: the joint follows both sounds smoothly.
            const double rising = 0.5 - 0.5 * std::cos(std::numbers::pi * (k + 0.5) / overlap);
            const double mixed = word.at(start + k) * (1 - rising) + next.at(k) * rising;
            word[start + k] = qint16(std::clamp(std::lround(mixed), -32768L, 32767L));
        }
        word.append(next.mid(overlap));
    }
    return word;
}
