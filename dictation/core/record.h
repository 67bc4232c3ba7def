#pragma once

#include "boarditem.h"

#include <QString>
#include <QStringView>

class TierBoard;

// The right/wrong record 记录.txt: one digit per tier item, the item's mark, tier 0
// first and each tier in list order, so the digit at position p (from 1) belongs to
// number 6730 - p. Reading a digit back is markFromRecord (boardfill.h).
namespace Record {

inline const QString FileName = QStringLiteral("记录.txt");

inline const QString ClearRedQuestion = QStringLiteral("红色表示这些字你不会写！你确定要删除所有红色标记吗？");
inline const QString ClearGreenQuestion = QStringLiteral("绿色表示这些字你会写！你确定要删除所有绿色标记吗？");
inline const QString ClearBlueQuestion = QStringLiteral("蓝色表示测试选出的字！你确定要删除所有蓝色标记吗？");

// The record string of the file's text: CR LF pairs and spaces removed, so line
// breaks and spaces inserted anywhere shift no position.
QString fromFileText(const QString &text);

// The 6730 digits to save, one per number from 6729 down to 0, which is the order
// of the tier lists. A number the board does not list (tier 0 is short when the
// frequency list is) keeps its digit from loadedRecord, so a damaged frequency list
// neither shifts nor loses the marks of the others.
QString digits(const TierBoard &board, QStringView loadedRecord);

// "提交记录": the selected item of the list gets MarkGreen when canWrite, MarkRed
// otherwise, whatever it was marked before. False when the list has no selected
// item.
bool submit(TierBoard &board, int listIndex, bool canWrite);

// Every item of the tier lists marked `mark` becomes MarkPlain; the box is left
// alone. Serves "删红" and "删绿".
void clearTierMarks(TierBoard &board, Mark mark);

// "删蓝" and the first step of saving: only the test tier's blue marks become
// MarkPlain.
void clearBlue(TierBoard &board, int testList);

} // namespace Record
