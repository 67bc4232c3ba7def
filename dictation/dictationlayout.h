#pragma once

#include "twips.h"

#include <QRect>

// Where the dictation window's controls stand, in twips as designed. Controls inside
// dictationFrame are placed relative to it.
namespace DictationLayout {

constexpr double WindowWidth = 14775;
constexpr double WindowHeight = 10215;
constexpr double BarHeight = 450;
// "今日待复习 n 个字" stands in the bar, right of its buttons.
constexpr double ReviewCaptionLeft = 12000;

// dictationFrame, below the buttonBar.
constexpr double FrameLeft = 30, FrameTop = 480, FrameWidth = 14715, FrameHeight = 9705;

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

// Option frames side by side, under the rows.
constexpr double FramesTop = 1440, FramesHeight = 2400;
constexpr double DelayFrameLeft = 90, DelayFrameWidth = 2250;
constexpr double RecordFrameLeft = 2400, RecordFrameWidth = 2250;
constexpr double ModeFrameLeft = 4710, ModeFrameWidth = 2130;
constexpr double TipsLeft = 6900, TipsWidth = 6060;
constexpr double SmallPaneWidth = 1800;

// Commands of the box, its worksheet and character lookup, in the column above the
// box: six rows between the tiles and the box's caption.
constexpr double BoxCommandsTop = 1860, BoxCommandHeight = 310, BoxCommandWidth = 1560;

// The writing pad, where the tips stood before the dictation began.
constexpr double PadLeft = 10380, PadTop = 1290, PadWidth = 2640, PadHeight = 2580;

// The board.
constexpr double CaptionTop = 3900, CaptionHeight = 255;
constexpr double ListTop = 4170, ListHeight = 5430;
constexpr double BoardLeft = 60, TierListWidth = 1005, BoxListWidth = 975;

} // namespace DictationLayout
