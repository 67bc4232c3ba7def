// Dictating from the board: from the item click to the phrase handed to the voice,
// with the three word rows rebuilt and painted, for the most frequent character and
// a rare one; and, for comparison, the three lexicon scans alone.
// Run with QT_QPA_PLATFORM=offscreen (or under a display).
#include "benchclock.h"
#include "benchwindow.h"

#include "appdir.h"
#include "dictationsession.h"
#include "dictationstate.h"
#include "dictationwindow.h"
#include "fakeplatform.h"
#include "lexicon.h"
#include "wordrow.h"

#include <QApplication>
#include <QTest>

#include <array>

namespace {
void measure(DictationWindow &form, FakePlatform &platform, const AppDir &dir, const char *name, int list, int row)
{
    const QString entry = form.board().itemAt(list, row)->entry;
    const std::array<WordRow *, 3> rows = {childNamed<WordRow>(form, QStringLiteral("wordsRow")),
                                           childNamed<WordRow>(form, QStringLiteral("idiomsRow")),
                                           childNamed<WordRow>(form, QStringLiteral("poemsRow"))};
    const QString words = dir.readTextFile(Lexicon::WordsFile);
    const QString idioms = dir.readTextFile(Lexicon::IdiomsFile);
    const QString poems = dir.readTextFile(Lexicon::PoemsFile);
    const NumberClick number(form, list, row);
    number.click(); // the first look-ups of the character outside the measurement
    QCoreApplication::processEvents();

    const double dictate = medianMs(25, [&] {
        platform.speech.spoken.clear();
        number.click();
        // What the dictation posted (a layout to follow) runs before the paint.
        QCoreApplication::sendPostedEvents();
        for (WordRow *row : rows)
            row->repaint();
        if (platform.speech.spoken.isEmpty())
            qFatal("nothing was spoken");
    });
    const double scans = medianMs(25, [&] {
        Lexicon::entriesContaining(words, entry);
        Lexicon::entriesContaining(idioms, entry);
        Lexicon::entriesContaining(poems, entry);
    });
    const int labels = rows[0]->count() + rows[1]->count() + rows[2]->count();
    std::printf("%s: %s, %d row labels\n", name, qPrintable(entry), labels);
    report("  click to phrase spoken, rows rebuilt, laid out and painted", dictate);
    report("  three EntriesContaining scans alone", scans);
    reportRatio("  ratio", dictate / scans);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const BenchFolder folder;
    const AppDir &dir = folder.dir();
    FakePlatform platform;
    DictationState state;
    const DictationTables tables{PolyphoneTable::builtIn(),
                                 SharedTable<PinyinDictionary>::ready(PinyinDictionary::builtIn()),
                                 CharacterInventory::shared(dir), Lexicon::Texts::shared(dir)};
    DictationWindow form(platform, dir, state, tables, nullptr,
                         LookupTables::shared(QString(), {tables.inventory, tables.pinyin}));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // The first tip is spoken a moment after the window opens: out of the way of the clicks.
    if (!QTest::qWaitFor([&platform] { return platform.speech.spoken.contains(DictationSession::FirstTip); }))
        qFatal("the first tip was not spoken");

    measure(form, platform, dir, "most frequent (6729)", 0, 0);
    measure(form, platform, dir, "rare (0)", 12, 499);
    return 0;
}
