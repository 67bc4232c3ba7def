#include "boardfill.h"
#include "characterinventory.h"
#include "fuzzinput.h"
#include "polyphonetable.h"
#include "record.h"
#include "tierboard.h"

// Any 记录.txt against any frequency list: the board fills and the record to save
// always has one digit per character.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const long long inventoryLines = input.takeNumber() & 0x1FFF;
    QString inventoryText;
    for (long long n = 0; n < inventoryLines; ++n)
        inventoryText += QStringLiteral("字\r\n");
    const CharacterInventory inventory = CharacterInventory::fromText(inventoryText);
    const QString record = Record::fromFileText(input.restAsFileText());
    TierBoard board;
    fillTierLists(board, inventory, record, PolyphoneTable());
    FUZZ_CHECK(Record::digits(board, record).size() == CharacterInventory::CharacterCount);
    return 0;
}
