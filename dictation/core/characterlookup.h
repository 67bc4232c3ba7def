#pragma once

#include <QString>

#include <optional>

class TierBoard;

// "查字": find the first character of the typed text in the tier lists and make its
// number bold, so the learner can find it on the board.
namespace CharacterLookup {

// Searches lists 0 to 12 in order, each in list order; the box is not searched.
// The first item whose entry is that character becomes bold and its number is
// returned. Nothing for an empty text or a character the tiers do not hold.
std::optional<QString> lookUp(TierBoard &board, const QString &typed);

// The message naming the found number.
QString foundMessage(const QString &number);

} // namespace CharacterLookup
