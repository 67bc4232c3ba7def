/*
 * Qt Test cases for a row of text labels: where they are laid out, how they scroll, which one a
 * point hits, what they paint and what assistive tools see. Before each test a fresh row is placed
 * in a shown window, and afterwards the window is destroyed with it, so origin and labels never
 * carry over. Most expectations follow from one rule: labels stand edge to edge from the origin,
 * each as wide as its number of characters times the cell width given.
 */
#include "wordrow.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

// Rows are checked inside a shown window, so clicks take the platform's path
// (press, release, double click) rather than being handed to the widget.
class TestWordRow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and cleanup() after it, including after a
    // failed one.
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 60);
        row = new WordRow(window.get());
        // The row sits 20 pixels down, so row and window coordinates differ; tests that address
        // the window have to map their points.
        row->setGeometry(0, 20, 400, 17);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Deleting the window also deletes its child row, and the row pointer is stale until the next
    // init().
    void cleanup() { window.reset(); }

    void labelsStandSideBySide()
    {
        row->setOrigin(24);
        // Two characters at 17 pixels make 34 and four make 68, so from origin 24 the labels start
        // at 24, 58 and 92.
        row->setLabels({QStringLiteral("○人"), QStringLiteral("伟○"), QStringLiteral("画蛇添足")}, 17);
        QCOMPARE(row->count(), 3);
        QCOMPARE(row->labelRect(0), QRect(24, 0, 34, 17));
        QCOMPARE(row->labelRect(1), QRect(58, 0, 34, 17));
        QCOMPARE(row->labelRect(2), QRect(92, 0, 68, 17));
        QCOMPARE(row->texts(), (QStringList{QStringLiteral("○人"), QStringLiteral("伟○"), QStringLiteral("画蛇添足")}));
    }

    void changingOneLabelMovesTheOnesAfterIt()
    {
        row->setLabels({QStringLiteral("大"), QStringLiteral("大人"), QStringLiteral("伟大")}, 17);
        // Label 0 grows from 17 to 34 pixels, which pushes label 1 to 34 and label 2 to 34 + 34 =
        // 68.
        row->setLabel(0, QStringLiteral("学习"), 34);
        QCOMPARE(row->labelRect(1).left(), 34);
        QCOMPARE(row->labelRect(2).left(), 68);
        row->setLabel(3, QStringLiteral("大家"), 34); // one past the end appends
        QCOMPARE(row->count(), 4);
        QCOMPARE(row->labelRect(3), QRect(102, 0, 34, 17));
        row->setLabel(9, QStringLiteral("x"), 17); // a gap is refused
        QCOMPARE(row->count(), 4);
    }

    void emptyRowKeepsTheFirstLabelsWidth()
    {
        row->setLabels({QStringLiteral("伟大"), QStringLiteral("大人")}, 17);
        // Scrolled first, to show that emptying the row leaves its origin alone.
        row->scrollBy(-51);
        row->clearToFirst();
        // Replacing the text does not measure it again: one space still fills the 34 pixels of the
        // two characters before it.
        row->setText(0, QStringLiteral(" "));
        QCOMPARE(row->count(), 1);
        QCOMPARE(row->text(0), QStringLiteral(" "));
        QCOMPARE(row->labelRect(0), QRect(-51, 0, 34, 17));
        row->setLabels({}, 17); // no texts: the row still has its first label
        QCOMPARE(row->count(), 1);
    }

    void scrollingHasNoBounds()
    {
        row->setLabels({QStringLiteral("一"), QStringLiteral("二")}, 17);
        row->scrollBy(2 * 195);
        // Unlike a scroll area, the row does not stop at its content: label 0 goes to 390 and
        // label 1 to 390 + 17 = 407, in a row 400 wide.
        QCOMPARE(row->labelRect(0).left(), 390);
        QCOMPARE(row->labelRect(1).left(), 407); // wholly beyond the right edge
        row->scrollBy(-1000);
        QCOMPARE(row->labelRect(1).left(), -593);
        // 390 - 1000 = -610, and label 1 follows 17 pixels later at -593.
        QCOMPARE(row->origin(), -610);
        // setOrigin() is absolute and discards the scrolling so far, so label 1 lands at 24 + 17 =
        // 41.
        row->setOrigin(24);
        QCOMPARE(row->labelRect(1).left(), 41);
    }

    void hitTesting_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("label");
        QTest::newRow("left of the row") << QPoint(9, 8) << -1;
        QTest::newRow("first pixel of label 0") << QPoint(10, 8) << 0;
        QTest::newRow("last pixel of label 0") << QPoint(43, 8) << 0;
        QTest::newRow("first pixel of label 1") << QPoint(44, 8) << 1;
        // The empty label 2 and label 3 both start at x = 61. A label without width contains no
        // pixel, so the hit goes to label 3.
        QTest::newRow("past the zero-width label") << QPoint(61, 8) << 3;
        QTest::newRow("right of the row") << QPoint(95, 8) << -1;
        // The labels are 17 pixels high, covering y from 0 to 16, so 17 is the first miss.
        QTest::newRow("below the labels") << QPoint(20, 17) << -1;
    }

    void hitTesting()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, label);
        row->setOrigin(10);
        // From origin 10 the labels cover 10 to 43, 44 to 60, nothing, and 61 to 94; the points in
        // the table sit on these edges.
        row->setLabels({QStringLiteral("大人"), QStringLiteral("的"), QString(), QStringLiteral("伟大")}, 17);
        QCOMPARE(row->labelAt(pos), label);
    }

    void clicksAndDoubleClicksNameTheirLabel()
    {
        row->setLabels({QStringLiteral("大人"), QStringLiteral("伟大")}, 17);
        QSignalSpy clicked(row, &WordRow::labelClicked);
        QSignalSpy doubleClicked(row, &WordRow::labelDoubleClicked);
        QList<QString> order;
        // Both signals write to one list, because two separate spies could not show which signal
        // came first.
        connect(row, &WordRow::labelClicked, this, [&](int i) { order << QStringLiteral("click %1").arg(i); });
        connect(row, &WordRow::labelDoubleClicked, this, [&](int i) { order << QStringLiteral("double %1").arg(i); });

        QWindow *handle = window->windowHandle();
        // Events this far apart (in their time stamps) are never one double click.
        const int apart = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
        // With the origin at 0, label 1 covers 34 to 67, so x = 40 is inside it.
        const QPoint inSecond = row->mapTo(window.get(), QPoint(40, 8));
        QTest::mouseClick(handle, Qt::LeftButton, {}, inSecond);
        QCOMPARE(order, (QList<QString>{QStringLiteral("click 1")}));

        order.clear();
        QTest::mouseDClick(handle, Qt::LeftButton, {}, row->mapTo(window.get(), QPoint(5, 8)), apart);
        // The first press and release give a click, then the second press gives the double click.
        // The second half must not add another click.
        QCOMPARE(order, (QList<QString>{QStringLiteral("click 0"), QStringLiteral("double 0")}));

        // Right button and clicks beside the labels do nothing.
        order.clear();
        QTest::mouseClick(handle, Qt::RightButton, {}, inSecond, apart);
        // The labels end at x = 67, so 300 is on the row but beside every label.
        QTest::mouseClick(handle, Qt::LeftButton, {}, row->mapTo(window.get(), QPoint(300, 8)));
        QVERIFY(order.isEmpty());
    }

    void pressOnOneLabelAndReleaseOnAnotherIsNoClick()
    {
        row->setLabels({QStringLiteral("大人"), QStringLiteral("伟大")}, 17);
        QSignalSpy clicked(row, &WordRow::labelClicked);
        // These events go straight to the row, so the points are in its own coordinates: 5 is in
        // label 0 and 40 in label 1.
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(5, 8));
        QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(40, 8));
        QCOMPARE(clicked.count(), 0);
    }

    void paintsBorderedWhiteLabels()
    {
        // A strong blue behind the row makes unpainted space easy to tell from the white and black
        // of the labels.
        window->setStyleSheet(QStringLiteral("background: rgb(0, 0, 255);"));
        window->setAutoFillBackground(true);
        row->setOrigin(10);
        row->setLabels({QStringLiteral("大人"), QStringLiteral("伟大")}, 17);
        // Moves the labels out of view and back. The net shift is zero, so the pixels below still
        // follow from origin 10, and the labels must be painted again in full.
        row->scrollBy(1000);
        row->scrollBy(-1000);
        const QImage image = window->grab().toImage();
        // The image is of the window, so each point in the row is shifted by the row's position.
        const QPoint top = row->pos();
        QCOMPARE(image.pixelColor(top + QPoint(10, 8)), QColor(Qt::black)); // left border
        // Label 0 covers x 10 to 43 and y 0 to 16, so its last pixel is (43, 16).
        QCOMPARE(image.pixelColor(top + QPoint(43, 16)), QColor(Qt::black)); // bottom right corner
        QCOMPARE(image.pixelColor(top + QPoint(44, 1)).rgb(), QColor(Qt::black).rgb()); // top of label 1
        QCOMPARE(image.pixelColor(top + QPoint(77, 8)), QColor(Qt::black)); // right border of label 1
        // Space beside the labels shows what lies behind the row.
        QCOMPARE(image.pixelColor(top + QPoint(5, 8)), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(top + QPoint(200, 8)), QColor(Qt::blue));
        // Inside a label: white around the glyphs, some dark glyph pixels.
        int white = 0, dark = 0;
        // The bounds leave out the one-pixel border, giving 32 by 15 = 480 pixels to count.
        for (int x = 11; x < 43; ++x) {
            for (int y = 1; y < 16; ++y) {
                const QColor c = image.pixelColor(top + QPoint(x, y));
                white += c == Qt::white;
                dark += c.lightness() < 100;
            }
        }
        // Only rough limits, since the exact glyph pixels depend on the installed font and its
        // smoothing.
        QVERIFY2(white > 100 && dark > 10, qPrintable(QStringLiteral("%1 white, %2 dark").arg(white).arg(dark)));
    }

    void paintsTheLabelsInViewOfALongRow()
    {
        // Only the labels in the dirty area are painted; a wrong first label
        // would leave the part of the row that is shown blank.
        row->setLabels(QStringList(3000, QStringLiteral("大")), 17);
        row->setOrigin(10 - 1500 * 17); // label 1500 starts at x = 10
        QCOMPARE(row->labelAt(QPoint(10, 8)), 1500);
        // Column x of this image is x + 100 in the row. Labels start at 10 + 17n, so one spans 112
        // to 128, columns 12 to 28 here, and its left neighbour ends at column 11.
        const QImage part = row->grab(QRect(100, 0, 50, 17)).toImage();
        QCOMPARE(part.pixelColor(12, 8), QColor(Qt::black)); // left border of the label at x = 112
        QCOMPARE(part.pixelColor(28, 8), QColor(Qt::black)); // and of the next one
        QCOMPARE(part.pixelColor(11, 8), QColor(Qt::black)); // right border of the one before
        QCOMPARE(part.pixelColor(5, 1), QColor(Qt::white));
    }

    void labelsAreAccessibleChildren()
    {
        row->setAccessibleName(QStringLiteral("词组"));
        row->setOrigin(10);
        row->setLabels({QStringLiteral("大人"), QStringLiteral("伟大"), QStringLiteral("大家")}, 17);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(row);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("词组"));
        QCOMPARE(iface->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *label = iface->child(i);
            QVERIFY(label);
            QCOMPARE(label->role(), QAccessible::StaticText);
            QCOMPARE(label->text(QAccessible::Name), row->text(i));
            // Accessible rectangles are in screen coordinates, so the label's position in the row
            // has to be mapped first.
            QCOMPARE(label->rect(), QRect(row->mapToGlobal(row->labelRect(i).topLeft()), QSize(34, 17)));
            // Compared by pointer: the child must lead back to this very interface, not to an
            // equal one.
            QCOMPARE(label->parent(), iface);
            QCOMPARE(iface->indexOfChild(label), i);
        }
        // From origin 10 label 1 covers 44 to 77, so x = 50 falls inside it. childAt() also takes
        // screen coordinates.
        QCOMPARE(iface->childAt(row->mapToGlobal(QPoint(50, 5)).x(), row->mapToGlobal(QPoint(50, 5)).y()),
                 iface->child(1));

        // Refilled: the children follow the row.
        QAccessibleInterface *third = iface->child(2);
        row->clearToFirst();
        row->setText(0, QStringLiteral("学习"));
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("学习"));
        // An index past the new count gives null, not the child that used to be there.
        QVERIFY(!iface->child(2));
        QVERIFY(!third->isValid());

        // The remaining label moves to 10 - 500 = -490 and ends left of the row, so it still
        // exists but is reported as off screen.
        row->scrollBy(-500);
        QVERIFY(iface->child(0)->state().offscreen);
    }

private:
    std::unique_ptr<QWidget> window;
    // Owned by the window as its child, so it is never deleted here; each init() points it at a
    // new row.
    WordRow *row = nullptr;
};

// Runs the slots under a QApplication, which the shown window and the accessibility interfaces
// need.
QTEST_MAIN(TestWordRow)
#include "tst_wordrow.moc"
