#pragma once

#include "twips.h"

// The dictation window's sizes as designed, in twips, at the window's smallest size;
// its layouts place the controls.
namespace DictationLayout {

constexpr double WindowWidth = 18960, WindowHeight = 10215;
constexpr double BarHeight = 450;
// "今日待复习 n 个字" stands in the bar, right of its buttons.
constexpr double ReviewCaptionLeft = 12000;
// Around the dictation frame, and inside it around what it holds.
constexpr double FrameMargin = 30, FrameGap = 30, InnerMargin = 60;

// The writing pad's column at the right, the width of a square of some 250 pixels.
constexpr double PadWidth = 4050;

// Word rows: ">" at the left end, the labels, "<" at the right end.
constexpr double RowHeight = 255, RowGap = 15;

// The item: its tiles, "重播笔顺" left of them at their foot, its pinyin and hints.
constexpr double TileSize = 1590;
constexpr double ReplayWidth = 1200, ReplayHeight = 390, ReplayGap = 90;
constexpr double HintHeight = 285, PinyinGap = 5;

// The option frames side by side under the rows, then the tips (the pinyin once
// dictation starts) and the column of the box commands and character lookup.
constexpr double FramesHeight = 2640, FramesGap = 60;
constexpr double DelayFrameWidth = 2250, RecordFrameWidth = 2250, ModeFrameWidth = 2130;
constexpr double TipsWidth = 6060, SmallPaneWidth = 1800;
constexpr double BoxCommandGap = 30, BoxCommandWidth = 1560;

// The board: its captions and lists share the frame's width; a reading's pinyin
// label is as wide as a list at the smallest size.
constexpr double CaptionHeight = 255, CaptionGap = 15;
constexpr double TierListWidth = 1005, BoxListWidth = 975, ListMinimumHeight = 600;

} // namespace DictationLayout
