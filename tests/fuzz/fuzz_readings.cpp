/*
 * Runs the reading, placeholder, number and inventory functions on fuzzed arguments, mostly to see
 * that none crashes; the one checked result is that the split characters join back into the text.
 */
#include "characterinventory.h"
#include "contextreading.h"
#include "fuzzinput.h"
#include "idiomlist.h"
#include "numbers.h"
#include "placeholder.h"

#include <climits>

// The idiom readings, the placeholder rules and the number rules, with arguments
// from anywhere in their range.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const long long k = input.takeNumber();
    const double value = input.takeDouble();
    const int number = int(input.takeNumber() & 0xFFFFFFFF);
    const QString text = input.restAsUtf16();

    const QChar ch = text.isEmpty() ? QChar(u'长') : text[0];
    contextReading(ch, text, k);
    // A raw 64-bit k is nearly always far outside the text, so the remainder brings it to the text
    // and just past its ends: for three units, -4 to 4. Adding 2 also keeps the divisor above zero
    // for an empty text.
    contextReading(ch, text, k % (text.size() + 2));

    const QStringList characters = charactersOf(text);
    FUZZ_CHECK(characters.join(QString()) == text);
    const QString entry = text.left(2);
    hideEntry(text, entry);
    fillEntry(text, entry);

    roundHalfEven(value);
    leadingNumber(text);
    CharacterInventory::tierOf(number);
    CharacterInventory::tierRange(number);
    CharacterInventory::positionInTier(number);
    CharacterInventory::frequencyRank(number);
    CharacterInventory::tierSize(number);
    CharacterInventory::tierCaption(number);
    const CharacterInventory inventory = CharacterInventory::fromText(text);
    inventory.character(number);

    IdiomList::fromText(text);
    return 0;
}
