#include "appdir.h"
#include "benchclock.h"
#include "characterlist.h"
#include "childnamed.h"
#include "fakeplatform.h"
#include "fontmap.h"
#include "frequencybrowser.h"
#include "lexicon.h"
#include "lookuptables.h"
#include "pinyindictionary.h"
#include "strokebrowser.h"

#include <QApplication>
#include <QtTest>

// Opens each browser on the shipped data and picks the first characters of a list in
// turn, so each pick shows another; after each step what the pick posted (a layout
// that has to follow) runs and the window paints, as the screen would.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FontMap::install();
    const AppDir data{QStringLiteral(QJ_DATA_DIR)};
    FakePlatform platform;
    const PinyinDictionary pinyin = PinyinDictionary::builtIn();
    const SharedTable<LookupTables> lookup = LookupTables::shared(
        QString(), {CharacterInventory::shared(data), SharedTable<PinyinDictionary>::ready(pinyin)});
    constexpr int Runs = 5;

    // The run's word files, read once as the program reads them.
    const Lexicon::Texts lexicon = Lexicon::Texts::read(data);
    const auto settleAndPaint = [](QWidget &window) {
        QCoreApplication::sendPostedEvents();
        window.repaint();
    };
    int turn = 0;
    const auto pick = [&](QWidget &window, CharacterList *characters, int firstRow) {
        const int row = firstRow + turn++ % 2;
        QTest::mouseClick(characters->viewport(), Qt::LeftButton, {},
                          characters->visualItemRect(characters->item(row)).center());
        settleAndPaint(window);
    };

    report("stroke-count browser: open and paint", medianMs(Runs, [&] {
               StrokeBrowser window(platform, lookup, pinyin, lexicon, nullptr);
               window.show();
               settleAndPaint(window);
           }));
    StrokeBrowser strokes(platform, lookup, pinyin, lexicon, nullptr);
    strokes.show();
    auto *oneStroke = childNamed<CharacterList>(strokes, QStringLiteral("strokeLists(0)"));
    report("stroke-count browser: pick 一 or 乙", medianMs(Runs, [&] { pick(strokes, oneStroke, 0); }));

    report("frequency browser: open and paint", medianMs(Runs, [&] {
               FrequencyBrowser window(platform, data, lookup, pinyin, lexicon);
               window.show();
               settleAndPaint(window);
           }));
    FrequencyBrowser frequency(platform, data, lookup, pinyin, lexicon);
    frequency.show();
    // The head of the first list is the most frequent character (after an empty
    // line when the file ends with CR LF): pick the first non-empty one.
    auto *first = childNamed<CharacterList>(frequency, QStringLiteral("tierLists(0)"));
    const int row = first->item(0)->text().isEmpty() ? 1 : 0;
    report("frequency browser: pick one of the two most frequent characters",
           medianMs(Runs, [&] { pick(frequency, first, row); }));
    // Every pick above was heard: the clicks reached the lists.
    std::printf("characters spoken: %lld\n", static_cast<long long>(platform.speech.spoken.size()));
    return 0;
}
