#include "sharedtable.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {
// Counts its builds and notes the thread of the last one.
struct Builder
{
    std::atomic<int> builds = 0;
    std::thread::id thread;

    std::function<QString()> of(const QString &text)
    {
        return [this, text] {
            thread = std::this_thread::get_id();
            ++builds;
            return text;
        };
    }
};
} // namespace

// A program-wide table: built once, shared by its copies, and never in the way of
// whoever prepares it.
class TestSharedTable : public QObject
{
    Q_OBJECT
private slots:
    void builtByTheFirstReadOnceForAllCopies()
    {
        Builder builder;
        const SharedTable<QString> table(builder.of(QStringLiteral("表")));
        const SharedTable<QString> copy = table;
        QCOMPARE(builder.builds.load(), 0);
        QCOMPARE(copy->size(), 1);
        QCOMPARE(table.get(), QStringLiteral("表"));
        QCOMPARE(&table.get(), &copy.get());
        QCOMPARE(builder.builds.load(), 1);
        QVERIFY(builder.thread == std::this_thread::get_id());
    }

    void preparedOnAThreadOfItsOwnOnce()
    {
        Builder builder;
        const SharedTable<QString> table(builder.of(QStringLiteral("表")));
        table.prepare();
        const SharedTable<QString> copy = table;
        copy.prepare();
        // Built without anyone reading it.
        for (int waited = 0; builder.builds == 0 && waited < 5000; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QCOMPARE(copy.get(), QStringLiteral("表"));
        QCOMPARE(builder.builds.load(), 1);
        QVERIFY(builder.thread != std::this_thread::get_id());
    }

    // Preparing returns at once; a read meanwhile waits for that build.
    void preparingNeverWaitsAndAReadWaitsForIt()
    {
        std::promise<void> gate;
        std::atomic<int> builds = 0;
        const SharedTable<QString> table([opened = gate.get_future().share(), &builds] {
            // Long enough to show up as a failure, never a hang.
            opened.wait_for(std::chrono::seconds(5));
            ++builds;
            return QStringLiteral("表");
        });
        table.prepare();
        QCOMPARE(builds.load(), 0);
        std::thread release([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            gate.set_value();
        });
        QCOMPARE(table.get(), QStringLiteral("表"));
        release.join();
        QCOMPARE(builds.load(), 1);
    }
};

QTEST_APPLESS_MAIN(TestSharedTable)
#include "tst_sharedtable.moc"
