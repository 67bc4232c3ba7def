/*
 * Puts items on a TierBoard and reads them back through the roles of a BoardListModel. The
 * data-driven test sets mark, polyphone and bold on one item and compares what each role returns.
 * The other test changes the board itself and expects the model, built over that board, to
 * announce it.
 */
#include "boardlistmodel.h"
#include "tierboard.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QtTest>

// Lets a Mark travel in a QVariant, which QTest::addColumn and QFETCH need.
Q_DECLARE_METATYPE(Mark)

// One list of the board as its view shows it: the number, an icon for a mark, red for
// a polyphone, bold for a looked-up item; the new-character box shows neither icons
// nor red.
class TestBoardListModel : public QObject
{
    Q_OBJECT
private slots:
    void rolesOfAnItem_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<Mark>("mark");
        QTest::addColumn<bool>("polyphone");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("red");
        QTest::newRow("plain tier item") << 0 << MarkUnset << false << false << false << false;
        QTest::newRow("marked") << 0 << MarkGreen << false << false << true << false;
        // MarkPlain is not the same as MarkUnset: a cleared mark has an icon, an item without a
        // mark has none.
        QTest::newRow("cleared shows its icon too") << 3 << MarkPlain << false << false << true << false;
        QTest::newRow("polyphone") << 12 << MarkUnset << true << false << false << true;
        QTest::newRow("looked up") << 0 << MarkRed << false << true << true << false;
        // The cast matters because a value streamed into a row must have exactly the column's
        // type, here int.
        QTest::newRow("box item, marked polyphone")
            << int(TierBoard::BoxIndex) << MarkRed << true << false << false << false;
    }

    void rolesOfAnItem()
    {
        QFETCH(int, list);
        QFETCH(Mark, mark);
        QFETCH(bool, polyphone);
        QFETCH(bool, bold);
        QFETCH(bool, icon);
        QFETCH(bool, red);
        TierBoard board;
        BoardItem item = BoardItem::numbered(QStringLiteral("6728"), QStringLiteral("大"));
        item.mark = mark;
        item.polyphone = polyphone;
        item.bold = bold;
        board.append(list, item);
        const BoardListModel model(board, list);
        const QModelIndex index = model.index(0, 0);

        // The visible text is the number; the entry 大 must not show.
        QCOMPARE(index.data().toString(), QStringLiteral("6728"));
        QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), QStringLiteral("6728"));
        QCOMPARE(index.data(Qt::DecorationRole).isValid(), icon);
        if (icon)
            QVERIFY(index.data(Qt::DecorationRole).value<QIcon>().availableSizes().contains(QSize(16, 16)));
        // Without a foreground the conversion yields an invalid QColor, which differs from red, so
        // one comparison serves both cases.
        QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red), red);
        QCOMPARE(index.data(Qt::FontRole).value<QFont>().bold(), bold);
        QVERIFY(!(index.flags() & Qt::ItemIsEditable));
    }

    // The view follows the board: a new mark repaints the item.
    void changesOfTheBoardReachTheView()
    {
        TierBoard board;
        board.append(0, BoardItem::numbered(QStringLiteral("6729"), QStringLiteral("的")));
        const BoardListModel model(board, 0);
        // The spy has to be connected before setMark, or the signal would be missed.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        board.setMark(0, 0, MarkGreen);
        QCOMPARE(changed.size(), 1);
        QVERIFY(model.index(0, 0).data(Qt::DecorationRole).isValid());
    }
};

QTEST_MAIN(TestBoardListModel)
#include "tst_boardlistmodel.moc"
