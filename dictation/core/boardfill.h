#pragma once

#include "boarditem.h"
#include "tierboard.h"

#include <QList>
#include <QStringView>

#include <array>

class CharacterInventory;
class PolyphoneTable;

// The mark of number n in the record string: the digit at position 6730 - n (its
// frequency rank), counted from 1. Digits 0 to 4 are marks; anything else, and a
// position past the end, is MarkUnset.
Mark markFromRecord(QStringView record, int number);

// The items of lists 0 to 12, tier 0 first, each tier in list order: numbers from
// the top of the tier down, each with its character, its mark from the record and
// its red flag.
std::array<QList<BoardItem>, TierBoard::TierListCount> tierLists(const CharacterInventory &inventory,
                                                                 QStringView record, const PolyphoneTable &polyphones);

// Fills lists 0 to 12 with tierLists. The new-character box is left alone.
void fillTierLists(TierBoard &board, const CharacterInventory &inventory, QStringView record,
                   const PolyphoneTable &polyphones);
