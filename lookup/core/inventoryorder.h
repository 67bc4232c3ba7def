#pragma once

#include <QString>

class CharacterInventory;

// The inventory's characters, most frequent first, each once: the order in which
// the look-ups list what they find.
QString charactersByFrequency(const CharacterInventory &inventory);
