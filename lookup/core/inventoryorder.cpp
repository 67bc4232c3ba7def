#include "inventoryorder.h"

#include "characterinventory.h"

#include <QSet>

// A list edited by hand may hold a character twice: it keeps its more frequent place.
QString charactersByFrequency(const CharacterInventory &inventory)
{
    QString characters;
    QSet<QString> listed;
    for (int number = inventory.highestNumber(); number >= 0; --number) {
        const QString character = inventory.character(number);
        if (!listed.contains(character)) {
            listed.insert(character);
            characters += character;
        }
    }
    return characters;
}
