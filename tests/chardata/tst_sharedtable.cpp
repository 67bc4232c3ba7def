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
// whoever makes the handle.
class TestSharedTable : public QObject
{
    Q_OBJECT
private slots:
    void builtNowOnAThreadOfItsOwnAndOnceForAllCopies()
    {
        Builder builder;
        const SharedTable<QString> table(SharedTable<QString>::Build::Now, builder.of(QStringLiteral("表")));
        const SharedTable<QString> copy = table;
        QCOMPARE(copy.get(), QStringLiteral("表"));
        QCOMPARE(&table.get(), &copy.get());
        QCOMPARE(builder.builds.load(), 1);
        QVERIFY(builder.thread != std::this_thread::get_id());
    }

    void makingTheHandleNeverWaitsForTheBuild()
    {
        std::promise<void> gate;
        std::atomic<bool> built = false;
        const SharedTable<QString> table(SharedTable<QString>::Build::Now, [opened = gate.get_future().share(), &built] {
            // Long enough to show up as a failure, never a hang.
            opened.wait_for(std::chrono::seconds(5));
            built = true;
            return QStringLiteral("表");
        });
        QVERIFY(!built);
        gate.set_value();
        QCOMPARE(table.get(), QStringLiteral("表"));
        QVERIFY(built);
    }

    void builtOnTheFirstReadByTheReader()
    {
        Builder builder;
        const SharedTable<QString> table(SharedTable<QString>::Build::OnFirstRead, builder.of(QStringLiteral("表")));
        const SharedTable<QString> copy = table;
        QCOMPARE(builder.builds.load(), 0);
        QCOMPARE(copy->size(), 1);
        QCOMPARE(table.get(), QStringLiteral("表"));
        QCOMPARE(builder.builds.load(), 1);
        QVERIFY(builder.thread == std::this_thread::get_id());
    }
};

QTEST_APPLESS_MAIN(TestSharedTable)
#include "tst_sharedtable.moc"
