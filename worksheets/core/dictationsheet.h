#pragma once

#include "sheetlayout.h"
#include "worksheetsource.h"

// 看拼音写汉字: per entry its number, its reading above one 田字格 per character
// and, for a single character, a hint word under it; rows fill the pages in
// entry order. The answer key follows on the last pages: every number with its
// entry, in the same order.
namespace DictationSheet {

inline const QString Title = QStringLiteral("看拼音写汉字");
inline const QStringList FieldLabels = {QStringLiteral("姓名："), QStringLiteral("日期："), QStringLiteral("得分：")};

constexpr double BoxMm = 18;
constexpr double NumberWidthMm = 6;
constexpr double PinyinBandMm = 8;
constexpr double HintBandMm = 7;
constexpr double MinGapMm = 4; // between two questions of a row, at least
constexpr double RowGapMm = 4;
constexpr double RowPitchMm = PinyinBandMm + BoxMm + HintBandMm + RowGapMm;

// Single characters per row in a body of that width.
int columns(double bodyWidthMm);
// Rows in a body of that height.
int rows(double bodyHeightMm);

SheetLayout layOut(const WorksheetSource &source, PaperSize paper);

} // namespace DictationSheet
