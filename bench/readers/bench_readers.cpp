// The readers on inputs far larger than the shipped files: a 生字.txt of 40,000
// items, a shared set of 16,000 words joining a full box, 2.txt saved with LF,
// a 2 MB list page whose marks have no markup after them, and a story page of
// 40,000 list starts without a title or an end. Each cost should grow with the
// input, not with its square.
#include "../dictation/benchclock.h"

#include "gbk.h"
#include "lexicon.h"
#include "listpage.h"
#include "newcharacterbox.h"
#include "resourcetree.h"
#include "tierboard.h"

#include <QFile>

int main()
{
    QString boxFile;
    for (int n = 1; n <= 40000; ++n)
        boxFile += QStringLiteral("%1=字%1|").arg(n);
    report("box file of 40,000 items", medianMs(3, [&] { NewCharacterBox::itemsFromFileText(boxFile); }));

    QList<BoardItem> full;
    for (int n = 1; n <= 16000; ++n)
        full.append(BoardItem::numbered(QString::number(n), QStringLiteral("旧")));
    QStringList words;
    for (int w = 0; w < 16000; ++w)
        words.append(QStringLiteral("词%1").arg(w));
    const QString typed = words.join(u' ');
    report("16,000 words joining a box of 16,000", medianMs(3, [&] {
               TierBoard board;
               board.setItems(TierBoard::BoxIndex, full);
               NewCharacterBox::appendTextbookEntries(board, {}, typed);
           }));

    QFile file(QStringLiteral(QJ_DATA_DIR "/") + Lexicon::WordsFile);
    file.open(QIODevice::ReadOnly);
    const QString lf = decodeGbk(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype labelText = 0;
    report("row texts of 大 in 2.txt saved with LF", medianMs(3, [&] {
               labelText = 0;
               for (const Lexicon::Hit &hit : Lexicon::entriesContaining(lf, QStringLiteral("大")))
                   labelText += hit.entry.size();
           }));
    std::printf("%-58s %9lld chars\n", "  label text of those rows", static_cast<long long>(labelText));

    const QString marks = QStringLiteral("出版社") + QStringLiteral("#ff88ff ff99ff ").repeated(2 * 1024 * 1024 / 30);
    report("list page of 2 MB, marks without markup", medianMs(3, [&] { ListPage::parse(marks); }));

    const QString lists = QStringLiteral("<ul").repeated(40000);
    report("story page of 40,000 bare list starts", medianMs(3, [&] { fillResourceTree(lists); }));
    return 0;
}
