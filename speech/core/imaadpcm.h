#pragma once

#include <QVector>

// IMA ADPCM as the voice file stores it: 4 bits a sample, the low nibble first,
// starting from silence (predictor 0, step index 0). data holds at least
// (count + 1) / 2 bytes.
QVector<qint16> decodeImaAdpcm(const uchar *data, qsizetype count);
