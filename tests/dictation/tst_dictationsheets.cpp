// What the dictation window prints, made from a small board and small tables: the
// characters each source takes, in which order and under which title.
#include "dictationsheets.h"
#include "dictationtables.h"
#include "tierboard.h"
#include "tst_recordfixture.h"

#include <QtTest>

namespace {
QStringList questions(const WorksheetSource &source)
{
    QStringList texts;
    for (const SheetEntry &entry : source.entries)
        texts.append(entry.characters.join(QString()));
    return texts;
}
} // namespace

class TestDictationSheets : public QObject
{
    Q_OBJECT
private slots:
    void eachSourceTakesItsCharacters()
    {
        TierBoard board;
        fillFixtureBoard(board);
        const CharacterInventory inventory = fixtureInventory();
        const QString top = fixtureCharacter(6729);
        const QString next = fixtureCharacter(6728);
        const DictationTables tables{
            PolyphoneTable(), SharedTable<PinyinDictionary>::ready({}),
            SharedTable<CharacterInventory>::ready(inventory),
            SharedTable<Lexicon::Texts>::ready({QStringLiteral("\r\n") + next + top + QStringLiteral("\r\n"), {}, {}})};
        const DictationSheets sheets(board, inventory, tables);

        // A range beyond the inventory is clipped, and the title says what is printed.
        const WorksheetSource range = sheets.rangeWorksheet({9000, 6728});
        QCOMPARE(range.title, QStringLiteral("第6729号到第6728号字"));
        QCOMPARE(questions(range), (QStringList{top, next}));

        // Only the blue picks of the test tier, in list order.
        board.setMark(0, 1, MarkBlue);
        board.setMark(1, 0, MarkBlue);
        QCOMPARE(questions(sheets.testWorksheet(0)), QStringList{next});
        QVERIFY(sheets.testPage(0).contains(QStringLiteral("6728")));
        QVERIFY(!sheets.testPage(0).contains(QStringLiteral("6729")));

        // The learner's box, characters and words alike.
        const QString word = top + fixtureCharacter(100);
        const WorksheetSource box = sheets.boxWorksheet(
            {BoardItem::numbered(QStringLiteral("1"), top), BoardItem::numbered(QStringLiteral("2"), word)});
        QCOMPARE(box.title, QStringLiteral("生字框"));
        QCOMPARE(questions(box), (QStringList{top, word}));

        const WorksheetSource review = sheets.reviewWorksheet({6728, 6729});
        QCOMPARE(review.title, QStringLiteral("今日复习"));
        QCOMPARE(questions(review), (QStringList{next, top}));
    }
};

QTEST_GUILESS_MAIN(TestDictationSheets)
#include "tst_dictationsheets.moc"
