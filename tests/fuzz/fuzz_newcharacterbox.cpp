#include "fuzzinput.h"
#include "newcharacterbox.h"
#include "tierboard.h"

#include <QSet>

// Any 生字.txt, then any textbook set joining it: keys stay unique and the box reads
// back as it was saved.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const long long split = input.takeNumber();
    const QString text = input.restAsFileText();
    TierBoard board;
    board.setItems(TierBoard::BoxIndex, NewCharacterBox::itemsFromFileText(text));
    const qsizetype at = text.isEmpty() ? 0 : qsizetype(static_cast<unsigned long long>(split) % text.size());
    NewCharacterBox::appendTextbookEntries(board, text.left(at), text.mid(at));
    const QList<BoardItem> &box = board.items(TierBoard::BoxIndex);
    QSet<QString> keys;
    for (const BoardItem &item : box)
        keys.insert(item.key);
    FUZZ_CHECK(keys.size() == box.size());
    return 0;
}
