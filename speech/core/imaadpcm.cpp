/*
 * Expands 4-bit codes into 16-bit samples in one pass. The predictor and the step index carry over
 * from each sample to the next, so a clip can only be decoded from its start.
 */
#include "imaadpcm.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<int, 89> Steps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> IndexChange = {-1, -1, -1, -1, 2, 4, 6, 8};
} // namespace

QVector<qint16> decodeImaAdpcm(const uchar *data, qsizetype count)
{
    QVector<qint16> samples(count);
    int predictor = 0;
    int index = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Sample 3 is the high nibble of byte 1.
        const int code = (data[i / 2] >> (4 * (i % 2))) & 15;
        const int step = Steps[index];
        // The step's eighth is added even for code 0. With step 7, code 7 gives 0 + 7 + 3 + 1 =
        // 11.
        int delta = step >> 3;
        if (code & 4)
            delta += step;
        if (code & 2)
            delta += step >> 1;
        if (code & 1)
            delta += step >> 2;
        predictor = std::clamp(code & 8 ? predictor - delta : predictor + delta, -32768, 32767);
        // Clamped to the 89 entries of Steps, since index picks the next sample's step.
        index = std::clamp(index + IndexChange[code & 7], 0, 88);
        samples[i] = qint16(predictor);
    }
    return samples;
}
