/*
 * Converts the box list to and from its file text, and adds entries to the box from another list
 * or a textbook lesson. Reading returns a plain list and touches no board, while additions go
 * through TierBoard::append, which turns away keys already taken.
 */
#include "newcharacterbox.h"

#include "placeholder.h"
#include "textcharacters.h"
#include "tierboard.h"

#include <QHash>
#include <QSet>

namespace NewCharacterBox {

namespace {
const QString Separator = QStringLiteral("|");
const QString LineBreak = QStringLiteral("\r\n");

// What the box file cannot carry: its item separator and line breaks.
bool unstorable(QChar c)
{
    return c == u'|' || c == u'\r' || c == u'\n';
}

// Numbers the entries on from runningNumber, passing over numbers the box already
// holds.
class BoxNumbering
{
public:
    explicit BoxNumbering(const TierBoard &board)
        : m_runningNumber(board.count(TierBoard::BoxIndex))
    {
        // Keys are compared, not number texts, because the key is what the board holds unique.
        for (const BoardItem &held : board.items(TierBoard::BoxIndex))
            m_taken.insert(held.key);
    }

    BoardItem next(const QString &entry)
    {
        QString number;
        // The number is raised before it is tested. In a box holding 1, 2 and 5 the count is 3, so
        // the next entries get 4 and then 6.
        do
            number = QString::number(++m_runningNumber);
        while (m_taken.contains(BoardItem::keyOf(number)));
        return BoardItem::numbered(number, entry);
    }

private:
    int m_runningNumber;
    QSet<QString> m_taken;
};
} // namespace

QList<BoardItem> itemsFromFileText(const QString &text)
{
    QString line = text;
    line.remove(LineBreak);
    if (line.isEmpty())
        return {};
    // Without this the split would yield an empty piece after the last item.
    line.chop(1); // the "|" closing the last item
    QList<BoardItem> items;
    QHash<QString, qsizetype> rowOfKey;
    for (const QString &piece : line.split(Separator)) {
        const qsizetype equals = piece.indexOf(u'=');
        if (equals < 0)
            continue;
        // The cut is at the first "=", so an entry may itself contain one: "3=a=b" reads as number
        // 3, entry "a=b".
        BoardItem item = BoardItem::numbered(piece.left(equals), piece.mid(equals + 1));
        const auto held = rowOfKey.constFind(item.key);
        if (held != rowOfKey.cend()) {
            // "1=大|2=小|1=天|" gives 天 in the first row and 小 in the second.
            items[*held].entry = item.entry;
        } else {
            rowOfKey.insert(item.key, items.size());
            items.append(std::move(item));
        }
    }
    return items;
}

QString fileText(const QList<BoardItem> &items)
{
    QString line;
    for (const BoardItem &item : items)
        line += item.number + u'=' + item.entry + Separator;
    return line;
}

bool copyIn(TierBoard &board, int from)
{
    const BoardItem *current = board.selectedItem(from);
    if (!current)
        return false;
    // The new item is built from number and entry alone, so the mark of the source item is not
    // handed over.
    return board.append(TierBoard::BoxIndex, BoardItem::numbered(current->number, current->entry));
}

void appendTextbookEntries(TierBoard &board, const QString &characters, const QString &words)
{
    BoxNumbering numbering(board);
    QList<BoardItem> added;
    for (const QString &character : lessonCharacters(characters)) {
        // Tested before next() is called, so a dropped character uses up no number.
        if (!unstorable(character[0]))
            added.append(numbering.next(character));
    }
    for (QString word : lessonWords(words)) {
        // A word loses only the unstorable characters and keeps the rest; one left empty gets no
        // number.
        word.removeIf(unstorable);
        if (!word.isEmpty())
            added.append(numbering.next(word));
    }
    board.append(TierBoard::BoxIndex, added);
}

} // namespace NewCharacterBox
