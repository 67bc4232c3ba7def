#pragma once

#include "sheetlayout.h"
#include "worksheetsource.h"

// 看拼音写汉字: per entry its number, its reading above one 田字格 per character
// and, for a single character, a hint word under it; rows fill the pages in
// entry order. The answer key, when asked for, follows on pages of its own: every
// number with its entry, in the same order, each entry whole.
namespace DictationSheet {

inline const QString Title = QStringLiteral("看拼音写汉字");
inline const QStringList FieldLabels = {QStringLiteral("姓名："), QStringLiteral("日期："), QStringLiteral("得分：")};

// A sheet of many questions has boxes of BoxMm; one whose questions fit on a page
// with larger boxes gets the largest that fit, up to LargestBoxMm, for a young
// writer's hand and a page that is used.
constexpr double BoxMm = 18;
constexpr double LargestBoxMm = 30;
constexpr double NumberWidthMm = 6;
constexpr double PinyinBandMm = 8;
// Between the lowest point of the pinyin (its descenders) and the box.
constexpr double PinyinGapMm = 1.5;
constexpr double HintBandMm = 7;
constexpr double MinGapMm = 4; // between two questions of a row, at least
constexpr double MinRowGapMm = 3;

enum class AnswerKey { Left, Included };

SheetLayout layOut(const WorksheetSource &source, PaperSize paper, AnswerKey key = AnswerKey::Included);

} // namespace DictationSheet
