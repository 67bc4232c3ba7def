#pragma once

// A full board without data files: number n stands for the character U+4E00 + n,
// so every tier item has a distinct entry that tests can name.

#include "boardfill.h"
#include "characterinventory.h"
#include "polyphonetable.h"
#include "tierboard.h"

#include <QStringList>

inline QString fixtureCharacter(int number)
{
    return QString(QChar(char16_t(0x4E00 + number)));
}

// The frequency list with the given number of lines (6730 for a complete one).
inline CharacterInventory fixtureInventory(int lines = CharacterInventory::CharacterCount)
{
    QStringList text;
    for (int n = 0; n < lines; ++n)
        text.append(fixtureCharacter(n) + QStringLiteral("|1"));
    return CharacterInventory::fromText(text.join(QStringLiteral("\r\n")));
}

inline void fillFixtureBoard(TierBoard &board, QStringView record = {},
                             int inventoryLines = CharacterInventory::CharacterCount)
{
    fillTierLists(board, fixtureInventory(inventoryLines), record, PolyphoneTable());
}

// The row of number n in its tier list of a complete board.
inline int fixtureRow(int number)
{
    return CharacterInventory::positionInTier(number) - 1;
}
