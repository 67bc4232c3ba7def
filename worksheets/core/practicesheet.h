#pragma once

#include "sheetlayout.h"
#include "worksheetsource.h"

class StrokeDataFile;

// 田字格 practice: one row per character, the model in the first box, its stroke
// order as a strip of growing frames above the row, TraceBoxes boxes with the
// character in grey to write over, then empty boxes to the end of the row. A
// character the stroke data lacks gets NoStrokeData above the row instead of the
// strip, and is traced in the face of the model.
namespace PracticeSheet {

inline const QString Title = QStringLiteral("田字格练习");
inline const QStringList FieldLabels = {QStringLiteral("姓名："), QStringLiteral("日期：")};
inline const QString NoStrokeData = QStringLiteral("此字没有笔顺数据");

constexpr double BoxMm = 15;
constexpr double StripBandMm = 8;
constexpr double RowGapMm = 4;
constexpr double RowPitchMm = StripBandMm + BoxMm + RowGapMm;
constexpr double MaxFrameMm = 6.5;
constexpr double FrameGapMm = 0.8;
constexpr int TraceBoxes = 3;

struct Character
{
    QString character;
    QString syllable;
    CharacterStrokes strokes;
};

// The distinct characters of the source with their strokes from data.
QList<Character> characters(const WorksheetSource &source, const StrokeDataFile &data);

int boxesPerRow(double bodyWidthMm);
int rows(double bodyHeightMm);

SheetLayout layOut(const QString &sourceTitle, const QList<Character> &characters, PaperSize paper);

} // namespace PracticeSheet
