#pragma once

#include "progressdata.h"

#include <QString>

// The sentences of the progress window: what the estimate is and how it was
// reached, and why a day's sitting may ask fewer characters than are due.
namespace ProgressWording {

// "估计会写约 n 个字"
QString estimateCaption(const ProgressData::WritingEstimate &estimate);
// The method in a few words, with the estimate's range.
QString estimateNote(const ProgressData::WritingEstimate &estimate);
// Beside the chart of due characters: the daily cap, and what becomes of the due
// characters beyond what is left of it today.
QString capNote(const ProgressData &data);

} // namespace ProgressWording
