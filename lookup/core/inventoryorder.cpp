#include "inventoryorder.h"

#include "characterinventory.h"

QString charactersByFrequency(const CharacterInventory &inventory)
{
    QString characters;
    for (int number = inventory.highestNumber(); number >= 0; --number)
        characters += inventory.character(number);
    return characters;
}
