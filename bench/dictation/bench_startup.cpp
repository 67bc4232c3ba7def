// Start-up of the dictation window: reading the inventory, the record string,
// building the 6730 board items with their polyphone checks, building the pinyin
// dictionary, and the time until the window is first painted, against a bare window
// of the same size in the same run: as the program starts (the run, then the
// window, the dictionary prepared once the window is painted), and the window alone
// with the dictionary prepared after it, built while it is made, and built before.
// Run with QT_QPA_PLATFORM=offscreen (or under a display).
#include "benchclock.h"
#include "benchwindow.h"

#include "appdir.h"
#include "boardfill.h"
#include "characterinventory.h"
#include "dictationwindow.h"
#include "pinyindictionary.h"
#include "polyphonetable.h"
#include "programrun.h"
#include "qtplatform.h"
#include "settings.h"
#include "tierboard.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {
// Notes when each widget of the window starts painting.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QElapsedTimer &clock)
        : m_clock(clock)
    { }
    bool painted = false;
    qint64 lastPaintNs = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted = true;
            lastPaintNs = m_clock.nsecsElapsed();
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

// Shows the window made by make and returns the milliseconds from its creation to
// the last widget painted in its first paint pass. Work the window defers until
// after that pass (its web pane) runs after the pass and is not counted.
template <typename Make>
double msToFirstPaint(Make make)
{
    QElapsedTimer clock;
    PaintWatch watch(clock);
    qApp->installEventFilter(&watch);
    clock.start();
    auto window = make();
    window->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    qApp->removeEventFilter(&watch);
    window->close();
    return watch.lastPaintNs / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const BenchFolder folder;
    const AppDir &dir = folder.dir();

    CharacterInventory inventory;
    report("inventory load (pxcp.txt)", medianMs(21, [&] { inventory = CharacterInventory::load(dir); }));

    const QString recordFile = QString(6730, u'2').insert(3000, QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QString record;
    report("record string (6730 digits, CR LF and spaces removed)",
           medianMs(21, [&] { record = QString(recordFile).remove(QStringLiteral("\r\n")).remove(u' '); }));

    const PolyphoneTable polyphones = PolyphoneTable::builtIn();
    report("board: 6730 items with marks and polyphone checks", medianMs(21, [&] {
               TierBoard board;
               fillTierLists(board, inventory, record, polyphones);
           }));

    report("pinyin dictionary built (27 000 lines)", medianMs(5, [] { PinyinDictionary::builtIn(); }));

    const QSize size = Twips::size(14775, 10215);
    const auto bareWindow = [&size] {
        auto w = std::make_unique<QWidget>();
        w->setFixedSize(size);
        return w;
    };
    // As the program makes it: one dictionary for the windows and the voice.
    const auto newRun = [&dir] {
        const SharedTable<PinyinDictionary> pinyin(&PinyinDictionary::builtIn);
        return std::make_unique<ProgramRun>(
            std::make_unique<QtPlatform>(Settings::load(dir), QString(), QString(), pinyin), dir, pinyin);
    };
    const auto dictationOver = [&dir](ProgramRun &run) {
        return std::make_unique<DictationWindow>(
            run.platform(), dir, run.dictation,
            DictationTables{run.polyphones(), run.pinyin(), run.inventory(), run.lexicon()}, &run.strokeData(),
            run.lookupTables());
    };
    // As the program starts: the run, then the window; once the window is
    // painted, the run prepares its dictionary.
    const auto programStart = [&] {
        std::unique_ptr<ProgramRun> run;
        const double ms = msToFirstPaint([&] {
            run = newRun();
            return dictationOver(*run);
        });
        run->prepareTables();
        run->pinyin().get();
        return ms;
    };
    // The window alone over a fresh run whose dictionary is prepared as the
    // program does it, after the window's first paint; or before the window, so that
    // it is built while the window is made; or built and waiting.
    enum class Dictionary { PreparedAfterPaint, PreparedBefore, Built };
    const auto windowOverRun = [&](Dictionary dictionary) {
        const std::unique_ptr<ProgramRun> run = newRun();
        if (dictionary == Dictionary::PreparedBefore)
            run->prepareTables();
        if (dictionary == Dictionary::Built)
            run->pinyin().get();
        const double ms = msToFirstPaint([&] { return dictationOver(*run); });
        run->prepareTables();
        run->pinyin().get();
        return ms;
    };

    // The first window of the process also loads the fonts and the style.
    const double bare = msToFirstPaint(bareWindow);
    // The first Chinese text of a process loads the CJK fonts, whatever window shows
    // it; this bare window with one Chinese caption shows that cost.
    const double bareChinese = msToFirstPaint([&] {
        auto w = bareWindow();
        (new QLabel(QStringLiteral("青简"), w.get()))->move(10, 10);
        return w;
    });
    const double first = windowOverRun(Dictionary::PreparedAfterPaint);
    std::printf("first windows of the process\n");
    report("  first paint, bare QWidget", bare);
    report("  first paint, bare QWidget with one Chinese label", bareChinese);
    report("  first paint, dictation window (as the program: dictionary after)", first);
    reportRatio("  ratio dictation window / bare", first / bare);

    // Then in turns, each kind first in some, so none profits from the others' warm caches.
    constexpr int Rounds = 9;
    std::vector<double> times[4];
    const std::function<double()> kinds[4] = {
        programStart,
        [&] { return windowOverRun(Dictionary::PreparedAfterPaint); },
        [&] { return windowOverRun(Dictionary::PreparedBefore); },
        [&] { return windowOverRun(Dictionary::Built); },
    };
    for (int round = 0; round < Rounds; ++round) {
        for (int k = 0; k < 4; ++k)
            times[(round + k) % 4].push_back(kinds[(round + k) % 4]());
    }
    const auto median = [](std::vector<double> samples) {
        std::sort(samples.begin(), samples.end());
        return samples[samples.size() / 2];
    };
    std::printf("later windows, median of %d\n", Rounds);
    report("  first paint, program start (run and dictation window)", median(times[0]));
    report("  first paint, dictation window, dictionary after (as the program)", median(times[1]));
    report("  first paint, dictation window while the dictionary is built", median(times[2]));
    report("  first paint, dictation window once the dictionary is built", median(times[3]));
    return 0;
}
