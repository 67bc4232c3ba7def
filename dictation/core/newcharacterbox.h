#pragma once

#include "boarditem.h"

#include <QList>
#include <QString>

class TierBoard;

// The new-character box (生字框), list 13 of the board, and its file 生字.txt: one
// line of "number=entry|" per item, in box order.
namespace NewCharacterBox {

inline const QString FileName = QStringLiteral("生字.txt");
inline const QString AlreadyInBox = QStringLiteral("这个字已经在生字框里了！");
inline const QString ClearQuestion = QStringLiteral("生字框里的字将全部清空！你确定要清空生字框吗？");

// The items of the file's text, in file order. A later piece with a number already
// read replaces that item's entry in place. Pieces without "=" are skipped: the
// program never writes them.
QList<BoardItem> itemsFromFileText(const QString &text);

// The line to save, without its line break: "number=entry|" per item. Empty for an
// empty box.
QString fileText(const QList<BoardItem> &items);

// "移入生字": a copy of the selected item of list `from` joins the box with the same
// number and entry. False, and nothing added, when the box already holds that
// number or there is no selected item to copy.
bool copyIn(TierBoard &board, int from);

// The textbook lesson's characters and words join the box: first each character
// (spaces and line breaks skipped), then each word (the word text split at spaces
// and line breaks, empty pieces skipped), numbered on from the box's item count. A
// running number already taken by another item moves on to the next free one, so
// keys stay unique. "|" cannot be stored in the box file and is dropped.
void appendTextbookEntries(TierBoard &board, const QString &characters, const QString &words);

} // namespace NewCharacterBox
