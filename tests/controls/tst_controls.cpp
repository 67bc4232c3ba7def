/*
 * Qt Test cases that exercise shared widgets and helpers from outside, through their public calls,
 * painted pixels, accessibility texts and signals. Each slot builds its own widgets, shows them
 * where painting or input matters, then compares results with figures worked out from the inputs.
 * A slot with a _data partner runs once for each row of that table. The only state kept on the
 * test object is a paint callback, which the event filter calls and the first test sets and
 * clears.
 */
#include "buttonbar.h"
#include "childnamed.h"
#include "firstpaint.h"
#include "fontmap.h"
#include "twips.h"
#include "windowframe.h"
#include "wordrow.h"
#include "wordrowstrip.h"
#include "writinggrid.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

// The smaller shared controls: sizes in twips, the typeface map, the bar of
// buttons, the character tile, the window frame and the word-row strip.
class TestControls : public QObject
{
    Q_OBJECT

    std::function<void()> m_onPaint;

public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The callback is empty outside the first test, so the filter has to check it: calling an
        // empty std::function throws.
        if (event->type() == QEvent::Paint && m_onPaint)
            m_onPaint();
        // The base class returns false, so the paint event still reaches the label and the window
        // paints as usual.
        return QObject::eventFilter(watched, event);
    }

private slots:
    // Deferred work waits for the paint pass that first paints the window, runs once
    // after it (not inside it), and never for a window that is gone.
    void workAfterTheFirstPaintRunsOnceWhenItIsOver()
    {
        QWidget window;
        window.resize(100, 100);
        QList<QString> order;
        // Registered while the window is still hidden; the work must then wait for a paint, not
        // just for the next turn of the event loop.
        afterFirstPaint(window, [&order] { order << QStringLiteral("work"); });
        auto *label = new QLabel(QStringLiteral("大"), &window);
        label->installEventFilter(this);
        m_onPaint = [&order] { order << QStringLiteral("paint"); };
        QCoreApplication::processEvents();
        // A hidden window gets no paint event, so after a full pass of the event loop neither
        // entry may be in the list.
        QVERIFY(order.isEmpty());

        window.show();
        QTRY_VERIFY(order.contains(QStringLiteral("work")));
        // The label is painted as part of the window's paint pass. Its entry coming first shows
        // that the work did not run ahead of that pass.
        QCOMPARE(order.first(), QStringLiteral("paint"));
        // A second paint, followed by a turn of the event loop, would add another "work" entry if
        // the hook stayed armed.
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(order.count(QStringLiteral("work")), 1);
        // The callback refers to the local list, while the test object outlives this function.
        // Clearing it keeps a later paint from writing to a dead list.
        m_onPaint = {};

        bool ran = false;
        auto gone = std::make_unique<QWidget>();
        afterFirstPaint(*gone, [&ran] { ran = true; });
        gone->show();
        QTRY_VERIFY(gone->isVisible());
        gone.reset();
        // Gives any call still queued for the destroyed window its chance to run, so that a false
        // flag means something.
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }

    // A layout given in twips keeps its proportions on any screen: 15 twips make a
    // pixel at 96 dpi, more pixels on a screen set to larger text, rounded to the
    // nearest pixel either way from zero.
    void twipsScaleWithTheScreen_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("a pixel at 96 dpi") << 15.0 << 96.0 << 1;
        QTest::newRow("half a pixel rounds up") << 7.5 << 96.0 << 1;
        QTest::newRow("less than half is nothing") << 7.0 << 96.0 << 0;
        QTest::newRow("an inch at 144 dpi") << 1440.0 << 144.0 << 144;
        // 255 * 144 / 1440 is 25.5, another half that must go up, this time at a dpi other than
        // 96.
        QTest::newRow("a character cell at 144 dpi") << 255.0 << 144.0 << 26;
        // -2925 / 15 is exactly -195, so this row checks that the sign survives rather than how a
        // fraction is rounded.
        QTest::newRow("leftwards offset") << -2925.0 << 96.0 << -195;
    }

    void twipsScaleWithTheScreen()
    {
        QFETCH(double, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(Twips::toPixels(twips, dpi), pixels);
    }

    void everyTypefaceResolvesToAnInstalledChineseFont()
    {
        FontMap::install();
        FontMap::install(); // twice changes nothing
        const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        const QStringList installed = QFontDatabase::families();
        QVERIFY(!FontMap::typefaceNames().isEmpty());
        for (const QString &name : FontMap::typefaceNames()) {
            const QFont font = FontMap::font(name, 21.75);
            QCOMPARE(font.pointSizeF(), 21.75);
            // QFontInfo names the family the system really matched, whereas QFont::family() would
            // only repeat what was requested.
            const QString family = QFontInfo(font).family();
            QVERIFY2(chinese.contains(family), qPrintable(name + QStringLiteral(" -> ") + family));
            // The first family of the list that is installed, not whatever
            // fontconfig would pick for an unknown name.
            const QStringList wanted = FontMap::familiesFor(name);
            const auto best =
                std::find_if(wanted.cbegin(), wanted.cend(), [&](const QString &f) { return installed.contains(f); });
            // QVERIFY leaves the function on failure, so the end iterator is never dereferenced
            // below.
            QVERIFY(best != wanted.cend());
            QCOMPARE(family, *best);
            // A rare character with many strokes: a font covering only common characters would
            // resolve correctly and still fail here.
            QVERIFY2(QFontMetrics(font).inFontUcs4(U'鬣'), qPrintable(name));
        }
        // A name outside the map gives an empty list instead of some default family.
        QVERIFY(FontMap::familiesFor(QStringLiteral("Arial")).isEmpty());
    }

    void typefacesOfAStyleGetThatStyle()
    {
        FontMap::install();
        // first() needs a non-empty list, so the lambda may only be given names the map knows.
        const auto first = [](const QString &name) { return FontMap::familiesFor(name).first(); };
        QCOMPARE(first(QStringLiteral("宋体")), QStringLiteral("Noto Serif CJK SC"));
        QCOMPARE(first(QStringLiteral("宋体-方正超大字符集")), QStringLiteral("Noto Serif CJK SC"));
        QCOMPARE(first(QStringLiteral("黑体")), QStringLiteral("Noto Sans CJK SC"));
        QCOMPARE(first(QStringLiteral("楷体_GB2312")), QStringLiteral("AR PL UKai CN"));
        for (const QString &name : FontMap::typefaceNames()) {
            const QStringList families = FontMap::familiesFor(name);
            QVERIFY2(families.contains(QStringLiteral("Droid Sans Fallback")), qPrintable(name));
            // A set drops duplicates, so equal sizes mean that no family is listed twice for a
            // typeface.
            QCOMPARE(QSet<QString>(families.cbegin(), families.cend()).size(), families.size());
        }
    }

    void buttonBarAsksForDestinations()
    {
        // The third value of an entry is whether its button is enabled; where it is left out, as
        // for the outer two, the button can be clicked.
        ButtonBar bar({{QStringLiteral("笔画分类"), Destination::StrokeBrowser},
                       {QStringLiteral("词频分类"), Destination::FrequencyBrowser, false},
                       {QStringLiteral("听写汉字"), Destination::Dictation}});
        // 1695 / 15 = 113 pixels, the width checked below.
        bar.setButtonWidth(Twips::toPixels(1695, 96));
        bar.setButtonFont(FontMap::font(QStringLiteral("宋体"), 11.25));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy requested(&bar, &ButtonBar::requested);

        QCOMPARE(bar.count(), 3);
        QCOMPARE(bar.button(2)->text(), QStringLiteral("听写汉字"));
        QCOMPARE(bar.buttonFor(Destination::FrequencyBrowser), bar.button(1));
        QCOMPARE(bar.buttonFor(Destination::Resources), nullptr);
        QCOMPARE(bar.button(0)->width(), 113);
        QCOMPARE(bar.button(0)->font().pointSizeF(), 11.25);
        // QRect::right() is x + width - 1, so neighbours may share one pixel column but not
        // overlap further.
        QVERIFY(bar.button(1)->x() >= bar.button(0)->geometry().right());

        QTest::mouseClick(bar.button(2), Qt::LeftButton);
        QTest::mouseClick(bar.button(1), Qt::LeftButton); // disabled: this window
        QTest::mouseClick(bar.button(0), Qt::LeftButton);
        // Three clicks give two requests, because a disabled button emits nothing. The spy keeps
        // them in click order, not in bar order.
        QCOMPARE(requested.count(), 2);
        QCOMPARE(requested[0].first().value<Destination>(), Destination::Dictation);
        QCOMPARE(requested[1].first().value<Destination>(), Destination::StrokeBrowser);
    }

    void writingGridPicture()
    {
        const WritingGridColours green = WritingGridColours::green();
        // An odd side gives the grid a true middle: pixels run from 0 to 100, with 50 at the
        // centre.
        const QImage image = WritingGrid::picture(101, green).toImage();
        QCOMPARE(image.size(), QSize(101, 101));
        QCOMPARE(image.pixelColor(0, 50), green.frame); // frame
        QCOMPARE(image.pixelColor(100, 20), green.frame);
        QCOMPARE(image.pixelColor(30, 100), green.frame);
        QCOMPARE(image.pixelColor(25, 75).alpha(), 0); // between the lines
        // The middle lines and diagonals are dashed: some pixels along them are
        // guide-coloured, some are gaps.
        int onLine = 0, gaps = 0;
        // Starting at 4 and stopping at 96 keeps the samples off the frame. That makes 93 steps of
        // three points, or 279 samples, with the centre counted three times.
        for (int i = 4; i < 97; ++i) {
            for (const QPoint p : {QPoint(i, 50), QPoint(50, i), QPoint(i, i)}) {
                const QColor c = image.pixelColor(p);
                // The comparison adds 1 or 0. A pixel that is neither the exact guide colour nor
                // fully transparent counts in neither total, hence the loose limits below.
                onLine += c == green.guides;
                gaps += c.alpha() == 0;
            }
        }
        QVERIFY2(onLine > 100 && gaps > 50, qPrintable(QStringLiteral("%1 on, %2 gaps").arg(onLine).arg(gaps)));
    }

    void tileShowsCharacterAndReportsClicks()
    {
        CharacterTile tile(WritingGridColours::red());
        tile.resize(120, 120);
        tile.setCharacterFont(FontMap::font(QStringLiteral("楷体_GB2312"), 72));
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QCOMPARE(tile.label()->geometry(), tile.rect());
        QCOMPARE(tile.accessibleDescription(), QStringLiteral("汉字"));
        QCOMPARE(QAccessible::queryAccessibleInterface(tile.label())->text(QAccessible::Description),
                 QStringLiteral("汉字"));

        // Grabbed before any text is set, as the baseline that the tile with a character must
        // differ from.
        const QImage empty = tile.grab().toImage();
        tile.setText(QStringLiteral("大"));
        QCOMPARE(tile.text(), QStringLiteral("大"));
        const QImage shown = tile.grab().toImage();
        // The label covers the whole tile, so the frame colour at the left edge shows that it lets
        // the grid through.
        QCOMPARE(shown.pixelColor(0, 60), WritingGridColours::red().frame); // grid behind the label
        QVERIFY(empty != shown);

        QSignalSpy clicked(&tile, &CharacterTile::clicked);
        QSignalSpy doubleClicked(&tile, &CharacterTile::doubleClicked);
        // Sent to the window rather than the tile, so Qt picks the widget under the point. That is
        // the label, and the tile must still report the click.
        QTest::mouseClick(tile.windowHandle(), Qt::LeftButton, {}, QPoint(60, 60)); // on the label
        QCOMPARE(clicked.count(), 1);
        // Well after the click, so the double click is one of its own.
        QTest::mouseDClick(tile.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10),
                           QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // The double click adds one ordinary click, from its first press and release, and one
        // double click. Its second press must not count as another click.
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(doubleClicked.count(), 1);
    }

    void windowFrameStartsTheSizeAndLeavesItFree()
    {
        QWidget window;
        WindowFrame{QStringLiteral("青简"), 3000, 1500}.applyTo(window);
        QCOMPARE(window.windowTitle(), QStringLiteral("青简"));
        // Compared through the same conversion instead of fixed pixels, so it holds at any dpi; at
        // 96 dpi it would be 200 by 100.
        QCOMPARE(window.size(), Twips::size(3000, 1500));
        // A window of fixed size has equal minimum and maximum sizes, so a difference means it can
        // still be resized.
        QVERIFY(window.minimumSize() != window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void stripScrollsItsRowBothWaysByTheStepAskedAtThePress()
    {
        QWidget parent;
        int step = 30;
        // The step is passed as a function reading the local variable, so changing the variable
        // later affects the next press without rebuilding the strip.
        const WordRowStrip strip = WordRowStrip::create(
            QStringLiteral("成语"), QStringLiteral("idioms"), 20, [&step] { return step; }, &parent);
        QCOMPARE(strip.row->text(0), QStringLiteral("成语"));
        QCOMPARE(strip.row->accessibleName(), QStringLiteral("成语"));
        QCOMPARE(childNamed<QPushButton>(parent, QStringLiteral("idiomsRightButton")), strip.rightButton);
        QCOMPARE(strip.leftButton->accessibleName(), QStringLiteral("成语左移"));
        const int origin = strip.row->origin();
        strip.rightButton->click();
        QCOMPARE(strip.row->origin(), origin + 30);
        step = 50;
        strip.leftButton->click();
        // 30 forward with the first step, then 50 back with the second, ends 20 before the start.
        // A step stored at creation would end at the start again.
        QCOMPARE(strip.row->origin(), origin - 20);
    }

    void rowShowsEntriesOrOneBlankLabelAtItsOldWidth()
    {
        WordRow row;
        row.setLabel(0, QStringLiteral("词组"), 40);
        row.showEntries({QStringLiteral("大人"), QStringLiteral("伟大")}, 10);
        QCOMPARE(row.texts(), (QStringList{QStringLiteral("大人"), QStringLiteral("伟大")}));
        // Two characters at 10 pixels each; the 40 set by hand above is gone.
        QCOMPARE(row.labelWidth(1), 20);
        row.showEntries({}, 10);
        QCOMPARE(row.texts(), QStringList{QStringLiteral(" ")});
        // The blank label keeps the 20 pixels of the first entry before it, not the 10 that a
        // single space would get.
        QCOMPARE(row.labelWidth(0), 20);
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
