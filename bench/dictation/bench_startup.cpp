// Start-up of the dictation window: reading the inventory, the record string,
// building the 6730 board items with their polyphone checks, building the pinyin
// dictionary, and the time until the window is first painted, against a bare window
// of the same size in the same run: once with the program's tables already built,
// once as the program starts, the session building its dictionary beside the window.
// Run with QT_QPA_PLATFORM=offscreen (or under a display).
#include "benchclock.h"
#include "tempappdir.h"

#include "appdir.h"
#include "boardfill.h"
#include "characterinventory.h"
#include "fontmap.h"
#include "dictationwindow.h"
#include "pinyindictionary.h"
#include "polyphonetable.h"
#include "qtplatform.h"
#include "session.h"
#include "settings.h"
#include "tierboard.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QEvent>

#include <memory>

namespace {
// Notes when each widget of the window starts painting.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QElapsedTimer &clock) : m_clock(clock) {}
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
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    FontMap::install();
    // A copy of the shipped files: the window saves its record and box when it
    // closes, and those must never land among the shipped data.
    TempAppDir copy;
    for (const char *name : {"pxcp.txt", "2.txt", "成语.txt", "古诗.txt", "qingjian.ini"})
        copy.copyShipped(QString::fromUtf8(name));
    const AppDir &dir = copy.dir();

    CharacterInventory inventory;
    report("inventory load (pxcp.txt)", medianMs(21, [&] { inventory = CharacterInventory::load(dir); }));

    const QString recordFile = QString(6730, u'2').insert(3000, QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QString record;
    report("record string (6730 digits, CR LF and spaces removed)", medianMs(21, [&] {
               record = QString(recordFile).remove(QStringLiteral("\r\n")).remove(u' ');
           }));

    const PolyphoneTable polyphones = PolyphoneTable::builtIn();
    report("board: 6730 items with marks and polyphone checks", medianMs(21, [&] {
               TierBoard board;
               fillTierLists(board, inventory, record, polyphones);
           }));

    report("pinyin dictionary built (27 000 lines)", medianMs(5, [] { PinyinDictionary::builtIn(); }));

    const QSize size = Twips::size(14775, 10215);
    for (int round = 1; round <= 2; ++round) {
        const double bare = msToFirstPaint([&] {
            auto w = std::make_unique<QWidget>();
            w->setFixedSize(size);
            return w;
        });
        // The first Chinese text of a process loads the CJK fonts, whatever window
        // shows it; this bare window with one Chinese caption shows that cost.
        const double bareChinese = msToFirstPaint([&] {
            auto w = std::make_unique<QWidget>();
            w->setFixedSize(size);
            (new QLabel(QStringLiteral("青简"), w.get()))->move(10, 10);
            return w;
        });

        // As the program starts: the session, whose dictionary is built beside the
        // window, then the window.
        auto platform = std::make_unique<QtPlatform>(Settings::load(dir));
        std::unique_ptr<Session> session;
        const auto openDictation = [&] {
            return std::make_unique<DictationWindow>(session->platform(), dir, session->dictation,
                                                     DictationTables{session->polyphones(), session->pinyin()},
                                                     &session->strokeData());
        };
        const double started = msToFirstPaint([&] {
            session = std::make_unique<Session>(std::move(platform), dir);
            return openDictation();
        });
        // Again with the session's tables built and waiting.
        session->pinyin().get();
        const double form3 = msToFirstPaint(openDictation);
        const double built = medianMs(1, [&] { openDictation(); });
        session.reset();

        std::printf("round %d\n", round);
        report("  first paint, bare QWidget", bare);
        report("  first paint, bare QWidget with one Chinese label", bareChinese);
        report("  first paint, program start (session and dictation window)", started);
        report("  first paint, dictation window, tables built before", form3);
        report("  dictation window construction and load alone, not shown", built);
        reportRatio("  ratio program start / bare", started / bare);
        reportRatio("  ratio dictation window / bare", form3 / bare);
    }
    return 0;
}
