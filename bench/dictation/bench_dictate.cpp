// Dictating from the board: from the item click to the phrase handed to the voice,
// with the three word rows rebuilt and painted, for the most frequent character and
// a rare one; and, for comparison, the three lexicon scans alone.
// Run with QT_QPA_PLATFORM=offscreen (or under a display).
#include "benchclock.h"
#include "tempappdir.h"

#include "appdir.h"
#include "dictationstate.h"
#include "fakeplatform.h"
#include "fontmap.h"
#include "dictationwindow.h"
#include "lexicon.h"
#include "tierlistview.h"
#include "wordrow.h"

#include <QApplication>
#include <QTest>

namespace {
void clickRow(DictationWindow &form, int list, int row)
{
    TierListView *view = form.tierLists[list];
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

void measure(DictationWindow &form, FakePlatform &platform, const char *name, int list, int row)
{
    const QString entry = form.board().itemAt(list, row)->entry;
    clickRow(form, list, row); // scrolls the item into view outside the measurement
    QCoreApplication::processEvents();

    const double dictate = medianMs(25, [&] {
        platform.speech.spoken.clear();
        clickRow(form, list, row);
        for (WordRow *row : {form.wordsStrip.row, form.idiomsStrip.row, form.poemsStrip.row})
            row->repaint();
        if (platform.speech.spoken.isEmpty())
            qFatal("nothing was spoken");
    });
    const double scans = medianMs(25, [&] {
        Lexicon::entriesContaining(form.wordsText(), entry);
        Lexicon::entriesContaining(form.idiomsText(), entry);
        Lexicon::entriesContaining(form.poemsText(), entry);
    });
    const int labels = form.wordsStrip.row->count() + form.idiomsStrip.row->count() + form.poemsStrip.row->count();
    std::printf("%s: %s, %d row labels\n", name, qPrintable(entry), labels);
    report("  click to phrase spoken, rows rebuilt and painted", dictate);
    report("  three EntriesContaining scans alone", scans);
    reportRatio("  ratio", dictate / scans);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FontMap::install();
    // A copy of the shipped files: the window saves its record and box when it
    // closes, and those must never land among the shipped data.
    TempAppDir copy;
    for (const char *name : {"pxcp.txt", "2.txt", "成语.txt", "古诗.txt", "qingjian.ini"})
        copy.copyShipped(QString::fromUtf8(name));
    const AppDir &dir = copy.dir();
    FakePlatform platform;
    DictationState state;
    const DictationTables tables{PolyphoneTable::builtIn(), SharedTable<PinyinDictionary>::ready(PinyinDictionary::builtIn())};
    DictationWindow form(platform, dir, state, tables, nullptr);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(600); // first tip spoken

    measure(form, platform, "most frequent (6729)", 0, 0);
    measure(form, platform, "rare (0)", 12, 499);
    return 0;
}
