/*
 * Opens the stroke browser or the frequency browser in a real window and checks its geometry, once
 * at the first size and once enlarged. open() builds the browser a data row names and sorts its
 * widgets into a BrowserParts, so that one test body serves both. The body notes the sizes,
 * resizes the window, compares, and then opens the lookup pad over the result. init() must run
 * before open(), since the browsers are built on the platform, tables and folder it makes.
 */
#include "characterlist.h"
#include "childnamed.h"
#include "fakeplatform.h"
#include "frequencybrowser.h"
#include "lexicon.h"
#include "lookuppad.h"
#include "lookuptables.h"
#include "pinyindictionary.h"
#include "strokebrowser.h"
#include "strokedatafile.h"
#include "tempappdir.h"

#include <QPushButton>
#include <QtTest>

namespace {
// What a browser shows of the chosen character, the lists it is chosen from, what
// else the lookup pad may cover (the foot of the dictionary pane), and the corner of
// the frame the pad opens in.
struct BrowserParts
{
    // Filled in a fixed order, because the test finds a widget's first size by its index here.
    QList<QWidget *> display;
    QList<QWidget *> lists;
    // Filled for the frequency browser alone. These widgets must not overlap the others, but they
    // are not held to a height and the pad may cover them.
    QList<QWidget *> spare;
    QWidget *frame = nullptr;
    Qt::Corner padCorner = Qt::BottomLeftCorner;
};

// The widget's rectangle in its window's coordinates. geometry() is relative to the parent, so
// widgets with different parents could not be compared by it.
QRect inWindow(const QWidget &widget)
{
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

// Finds a numbered family of widgets, counting from 0: "tiles(%1)" with a count of 3 gives
// tiles(0), tiles(1) and tiles(2), in that order.
QList<QWidget *> named(const QWidget &window, const QString &pattern, int count)
{
    QList<QWidget *> found;
    for (int i = 0; i < count; ++i)
        found.append(childNamed<QWidget>(window, pattern.arg(i)));
    return found;
}

// The pixels between the pad and the frame's edge.
constexpr int PadInset = 4;
} // namespace

// Both browsers at their first size and grown: the lists take the extra room, the
// display keeps its height, nothing stands over anything else, and the lookup pad
// opens in its corner of the frame, clear of the display.
class TestBrowserLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void extraRoomGoesToTheListsAndNothingOverlaps_data();
    void extraRoomGoesToTheListsAndNothingOverlaps();

private:
    BrowserParts open(const QString &browser);

    std::unique_ptr<TempAppDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<StrokeDataFile> m_strokes;
    PinyinDictionary m_pinyin;
    Lexicon::Texts m_lexicon;
    // Either browser, held as a plain widget. Declared last, so it is also destroyed before the
    // members it was built from.
    std::unique_ptr<QWidget> m_window;
};

void TestBrowserLayout::init()
{
    m_dir = std::make_unique<TempAppDir>();
    m_dir->copyShipped(QStringLiteral("pxcp.txt"));
    Settings settings;
    // Set before the platform is given the settings. strokeAnimation is among the widgets measured
    // in the stroke browser.
    settings.showStrokeOrder = true;
    m_platform = std::make_unique<FakePlatform>(settings);
    m_strokes = std::make_unique<StrokeDataFile>(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
    m_pinyin = PinyinDictionary(QStringLiteral("乙 yi3\r\n"));
    m_lexicon = Lexicon::Texts::read(m_dir->dir());
}

void TestBrowserLayout::cleanup()
{
    // The window goes first, as it was built on the platform; the folder goes last.
    m_window.reset();
    m_platform.reset();
    m_dir.reset();
}

// Builds and shows the browser, leaves it in m_window and returns its parts. Any name other than
// "stroke" gives the frequency browser.
BrowserParts TestBrowserLayout::open(const QString &browser)
{
    const SharedTable<LookupTables> lookup = LookupTables::shared(
        m_strokes->path(), {CharacterInventory::shared(m_dir->dir()), SharedTable<PinyinDictionary>::ready(m_pinyin)});
    BrowserParts parts;
    if (browser == QLatin1String("stroke")) {
        m_window = std::make_unique<StrokeBrowser>(*m_platform, lookup, m_pinyin, m_lexicon, m_strokes.get());
        parts.display = named(*m_window, QStringLiteral("typefaceLabels(%1)"), StrokeBrowser::TypefaceCount);
        for (const char *name : {"pinyinLabel", "strokeAnimation", "wordsRow"})
            parts.display.append(childNamed<QWidget>(*m_window, QLatin1String(name)));
        parts.lists = named(*m_window, QStringLiteral("strokeLists(%1)"), StrokeBrowser::ListCount);
        parts.frame = childNamed<QWidget>(*m_window, QStringLiteral("strokeFrame"));
        parts.padCorner = Qt::BottomLeftCorner;
    } else {
        m_window = std::make_unique<FrequencyBrowser>(*m_platform, m_dir->dir(), lookup, m_pinyin, m_lexicon);
        parts.display = named(*m_window, QStringLiteral("tiles(%1)"), 3);
        for (const char *name : {"pinyinLabel", "wordsRow", "idiomsRow", "poemsRow"})
            parts.display.append(childNamed<QWidget>(*m_window, QLatin1String(name)));
        // The last pane made is this browser's, so this line has to follow the construction above.
        parts.spare.append(m_platform->panesMade.last()->view());
        parts.lists = named(*m_window, QStringLiteral("tierLists(%1)"), FrequencyBrowser::ListCount);
        parts.frame = childNamed<QWidget>(*m_window, QStringLiteral("frequencyFrame"));
        parts.padCorner = Qt::BottomRightCorner;
    }
    m_window->show();
    // The QVERIFY macros return without a value, which a function returning BrowserParts cannot
    // do, so a window that never appears ends the run here.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("%s browser not shown", qPrintable(browser));
    return parts;
}

// Qt calls this before the test of the same name and runs that test once for each row.
void TestBrowserLayout::extraRoomGoesToTheListsAndNothingOverlaps_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QSize>("growth");
    // The least each list grows by: the stroke browser's 13 columns share all the
    // extra width, the frequency browser's 7 share it with the pane; two rows share
    // the extra height.
    QTest::addColumn<QSize>("listGrowth");
    QTest::newRow("stroke, first size") << QStringLiteral("stroke") << QSize(0, 0) << QSize(0, 0);
    // 390 extra pixels over 13 columns make 30 each, and 300 over two rows make 150; one pixel
    // less is accepted for rounding.
    QTest::newRow("stroke, grown") << QStringLiteral("stroke") << QSize(390, 300) << QSize(29, 149);
    QTest::newRow("frequency, first size") << QStringLiteral("frequency") << QSize(0, 0) << QSize(0, 0);
    // Seven columns growing by 23 take 161 of the 390 pixels, which leaves up to 229 for the pane.
    QTest::newRow("frequency, grown") << QStringLiteral("frequency") << QSize(390, 300) << QSize(23, 149);
}

void TestBrowserLayout::extraRoomGoesToTheListsAndNothingOverlaps()
{
    QFETCH(QString, browser);
    QFETCH(QSize, growth);
    QFETCH(QSize, listGrowth);
    const BrowserParts parts = open(browser);
    QList<QSize> firstSizes;
    // Display sizes come first and list sizes after them, so list i is found at display.size() + i
    // below.
    for (const QWidget *part : parts.display + parts.lists)
        firstSizes.append(part->size());

    m_window->resize(m_window->size() + growth);
    // Retried, because the layout may settle after resize() returns. QRect::bottom() is the last
    // row inside the rectangle: in a window 600 high the frame must end at 595, as 595 + 4 = 599.
    QTRY_COMPARE(parts.frame->geometry().bottom() + PadInset, m_window->height() - 1);
    // Only the height is fixed; the display may grow wider with the window.
    for (int i = 0; i < parts.display.size(); ++i)
        QCOMPARE(parts.display[i]->height(), firstSizes[i].height());
    for (int i = 0; i < parts.lists.size(); ++i) {
        const QSize grew = parts.lists[i]->size() - firstSizes[parts.display.size() + i];
        QVERIFY2(grew.width() >= listGrowth.width() && grew.height() >= listGrowth.height(),
                 qPrintable(parts.lists[i]->objectName()));
    }

    const QList<QWidget *> all = parts.display + parts.lists + parts.spare;
    for (int i = 0; i < all.size(); ++i) {
        QVERIFY2(m_window->rect().contains(inWindow(*all[i])), qPrintable(all[i]->objectName()));
        // Starting at i + 1 compares each pair once and no widget with itself.
        for (int j = i + 1; j < all.size(); ++j)
            QVERIFY2(!inWindow(*all[i]).intersects(inWindow(*all[j])),
                     qPrintable(all[i]->objectName() + QStringLiteral(" / ") + all[j]->objectName()));
    }

    QTest::mouseClick(childNamed<QPushButton>(*m_window, QStringLiteral("handwritingButton")), Qt::LeftButton);
    const QRect pad = childNamed<LookupPad>(*m_window, QStringLiteral("lookupPad"))->geometry();
    // The frame shrunk by the inset on all four sides; the pad must touch this rectangle's bottom
    // edge and one of its sides.
    const QRect corner = parts.frame->geometry().adjusted(PadInset, PadInset, -PadInset, -PadInset);
    QCOMPARE(pad.bottom(), corner.bottom());
    QCOMPARE(parts.padCorner == Qt::BottomLeftCorner ? pad.left() : pad.right(),
             parts.padCorner == Qt::BottomLeftCorner ? corner.left() : corner.right());
    // Only the display is checked: the pad may lie over the lists and the spare widgets.
    for (const QWidget *shown : parts.display)
        QVERIFY2(!pad.intersects(inWindow(*shown)), qPrintable(shown->objectName()));
}

QTEST_MAIN(TestBrowserLayout)
#include "tst_browserlayout.moc"
