#pragma once

#include "twips.h"

#include <QRect>

// Where the dictation window's controls stand, in twips as designed, at the
// window's smallest size. Controls inside dictationFrame are placed relative to it.
// A larger window shares the extra width between the writing pad's column at the
// right and the board's lists, which stand under the writing pad too; the extra
// height goes to the lists and, up to half the frame, to the writing pad.
namespace DictationLayout {

// The writing pad has a column of its own right of the character tile, the width
// of a square of some 250 pixels; everything left of it stands where it always did.
constexpr double PadLeft = 14760, PadTop = 240, PadWidth = 4050, PadMargin = 90;

constexpr double WindowWidth = PadLeft + PadWidth + PadMargin + 60;
constexpr double WindowHeight = 10215;
constexpr double BarHeight = 450;
// "今日待复习 n 个字" stands in the bar, right of its buttons.
constexpr double ReviewCaptionLeft = 12000;

// dictationFrame, below the buttonBar.
constexpr double FrameLeft = 30, FrameTop = 480, FrameWidth = WindowWidth - 60, FrameHeight = 9705;
constexpr double PadHeight = FrameHeight - PadTop - PadMargin;

// Word rows: ">" at the left end, the labels, "<" at the right end.
constexpr double RowTop = 300, RowHeight = 255, RowGap = 15;
constexpr double ScrollRightLeft = 90, ScrollButtonWidth = 300;
constexpr double RowLeft = 420, RowWidth = 8280;
constexpr double ScrollLeftLeft = RowLeft + RowWidth + 30;
constexpr double HintUnderRowsTop = 1125;

// Dictation display.
constexpr double TileLeft = 13050, TileTop = 240, TileSize = 1590;
constexpr double PinyinLeft = 6900;
constexpr double HintHeight = 285;
// "重播笔顺", left of the tile at its foot.
constexpr double ReplayWidth = 1200, ReplayHeight = 390, ReplayGap = 90;

// Option frames side by side, under the rows.
constexpr double FramesTop = 1440, FramesHeight = 2400;
constexpr double DelayFrameLeft = 90, DelayFrameWidth = 2250;
constexpr double RecordFrameLeft = 2400, RecordFrameWidth = 2250;
constexpr double ModeFrameLeft = 4710, ModeFrameWidth = 2130;
constexpr double TipsLeft = 6900, TipsWidth = 6060;
constexpr double SmallPaneWidth = 1800;

// The column of the box commands and character lookup, above the box, down to the
// board's captions; a grid places them in it.
constexpr double BoxCommandsTop = 1860, BoxCommandGap = 30, BoxCommandWidth = 1560;

// The board: its captions and lists share the frame's width, from BoardLeft.
constexpr double CaptionTop = 3900, CaptionHeight = 255;
constexpr double ListTop = 4170, ListHeight = 5430;
constexpr double BoardLeft = 60, TierListWidth = 1005, BoxListWidth = 975;

} // namespace DictationLayout
