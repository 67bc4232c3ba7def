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

// Opens each browser on the shipped data and picks the most frequent character in
// it, painting after each step as the screen would.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FontMap::install();
    const AppDir data{QStringLiteral(QJ_DATA_DIR)};
    FakePlatform platform;
    const PinyinDictionary pinyin = PinyinDictionary::builtIn();
    const LookupSources lookup{CharacterInventory::shared(data), SharedTable<PinyinDictionary>::ready(pinyin)};
    constexpr int Runs = 5;

    // The run's word files, read once as the program reads them.
    const Lexicon::Texts lexicon = Lexicon::Texts::read(data);
    auto pickFirstRow = [](QWidget &window, const char *list) {
        auto *characters = childNamed<CharacterList>(window, QLatin1String(list));
        QTest::mouseClick(characters->viewport(), Qt::LeftButton, {},
                          characters->visualItemRect(characters->item(0)).center());
        window.repaint();
    };

    report("stroke-count browser: open and paint", medianMs(Runs, [&] {
               StrokeBrowser window(platform, lookup, pinyin, lexicon, nullptr);
               window.show();
               window.repaint();
           }));
    StrokeBrowser strokes(platform, lookup, pinyin, lexicon, nullptr);
    strokes.show();
    report("stroke-count browser: pick 一 (words row)",
           medianMs(Runs, [&] { pickFirstRow(strokes, "strokeLists(0)"); }));

    report("frequency browser: open and paint", medianMs(Runs, [&] {
               FrequencyBrowser window(platform, data, lookup, pinyin, lexicon, nullptr);
               window.show();
               window.repaint();
           }));
    FrequencyBrowser frequency(platform, data, lookup, pinyin, lexicon, nullptr);
    frequency.show();
    // The head of the first list is the most frequent character (after an empty
    // line when the file ends with CR LF): pick the first non-empty one.
    auto *first = childNamed<CharacterList>(frequency, QStringLiteral("tierLists(0)"));
    const int row = first->item(0)->text().isEmpty() ? 1 : 0;
    report("frequency browser: pick the most frequent character", medianMs(Runs, [&] {
               QTest::mouseClick(first->viewport(), Qt::LeftButton, {},
                                 first->visualItemRect(first->item(row)).center());
               frequency.repaint();
           }));
    // Every pick above was heard: the clicks reached the lists.
    std::printf("characters spoken: %lld\n", static_cast<long long>(platform.speech.spoken.size()));
    return 0;
}
