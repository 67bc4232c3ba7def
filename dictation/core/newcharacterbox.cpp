#include "newcharacterbox.h"

#include "placeholder.h"
#include "tierboard.h"

#include <QRegularExpression>

namespace NewCharacterBox {

namespace {
const QString Separator = QStringLiteral("|");
const QString LineBreak = QStringLiteral("\r\n");

// What the box file cannot carry: its item separator and line breaks.
bool unstorable(QChar c)
{
    return c == u'|' || c == u'\r' || c == u'\n';
}

void appendNumbered(TierBoard &board, int &runningNumber, const QString &entry)
{
    do
        ++runningNumber;
    while (board.find(TierBoard::BoxIndex, BoardItem::keyOf(QString::number(runningNumber)))
           != TierBoard::NoRow);
    board.append(TierBoard::BoxIndex, BoardItem::numbered(QString::number(runningNumber), entry));
}
} // namespace

QList<BoardItem> itemsFromFileText(const QString &text)
{
    QString line = text;
    line.remove(LineBreak);
    if (line.isEmpty())
        return {};
    line.chop(1); // the "|" closing the last item
    QList<BoardItem> items;
    for (const QString &piece : line.split(Separator)) {
        const qsizetype equals = piece.indexOf(u'=');
        if (equals < 0)
            continue;
        BoardItem item = BoardItem::numbered(piece.left(equals), piece.mid(equals + 1));
        const auto same = std::find_if(items.begin(), items.end(),
                                       [&item](const BoardItem &held) { return held.key == item.key; });
        if (same != items.end())
            same->entry = item.entry;
        else
            items.append(std::move(item));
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
    return board.append(TierBoard::BoxIndex, BoardItem::numbered(current->number, current->entry));
}

void appendTextbookEntries(TierBoard &board, const QString &characters, const QString &words)
{
    int runningNumber = board.count(TierBoard::BoxIndex);
    for (const QString &character : charactersOf(characters)) {
        if (character != u" " && !unstorable(character[0]))
            appendNumbered(board, runningNumber, character);
    }
    static const QRegularExpression WordSeparators(QStringLiteral("[ \r\n]"));
    for (QString word : words.split(WordSeparators, Qt::SkipEmptyParts)) {
        word.removeIf(unstorable);
        if (!word.isEmpty())
            appendNumbered(board, runningNumber, word);
    }
}

} // namespace NewCharacterBox
