#pragma once

#include <QString>

#include <optional>

class RandomSource;
class TierBoard;

// Test mode: how many characters a test picks, and the pick itself.
namespace TestPick {

inline constexpr int MinCount = 10;
inline constexpr int MaxCount = 100;
inline const QString CountRefused = QStringLiteral("请填入10-100之间的数字");

// The count typed into the options window: its leading number, accepted when it
// lies within 10..100 and then rounded, a half to the even neighbour. Nothing when
// refused.
std::optional<int> countFromField(const QString &text);

// The choices of the options window "测试选项".
struct Options
{
    int tier = 0;
    int count = 0;
    // Green items (会写) may be picked too.
    bool includeGreen = false;
    friend bool operator==(const Options &, const Options &) = default;
};

// Reported when the tier holds no more candidates than the count asks for.
QString onlyLeftMessage(int candidates);

// The pick of a test: marks items of tier list testList blue. The candidates are
// the items not marked green. With more candidates than testNum, testNum draws of
// distinct positions over 1..N (N the tier's size, 730 or 500) turn blue; a
// green item is drawn again unless greenSelect, and so is a position beyond a list
// shorter than N. Otherwise every candidate turns blue and the count of candidates
// is returned for the "只剩下" message. Earlier blue marks stay.
std::optional<int> pick(TierBoard &board, int testList, int testNum, bool greenSelect, RandomSource &random);

} // namespace TestPick
