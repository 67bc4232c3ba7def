// The chain game against a recording front end: what a step, a link click and a
// search show, in which order, and what happens when a click arrives mid-step.
#include "chaingame.h"
#include "chainpage.h"
#include "homophones.h"
#include "pinyindictionary.h"

#include <QtTest>

#include <functional>

namespace {
const QString Idioms = QStringLiteral("\r\n一心一意\r\n意气风发\r\n亿万富翁\r\n发奋图强\r\n");
const QString Dictionary = QStringLiteral("一 yi1\r\n心 xin1\r\n意 yi4\r\n亿 yi4\r\n发 fa1\r\n强 qiang2\r\n");

class RecordingFrontEnd : public ChainFrontEnd
{
public:
    void lookUp(const QString &text) override { log.append(QStringLiteral("lookup ") + text); }
    void writeChainPage(const QString &markup) override
    {
        pages.append(markup);
        log.append(QStringLiteral("page"));
    }
    void showStatus(const QString &text) override { log.append(text); }
    void marksChanged() override { log.append(QStringLiteral("marks")); }
    void continueLater() override
    {
        log.append(QStringLiteral("events"));
        askedTwice = askedTwice || continuationAsked;
        continuationAsked = true;
    }
    void inform(const QString &message) override { log.append(QStringLiteral("inform ") + message); }

    QStringList log;
    QStringList pages;
    bool continuationAsked = false;
    // Asked again before the first was answered: steps would run at twice the pace.
    bool askedTwice = false;
    // A click that arrives with the next events, once.
    std::function<void()> onEvents;
};

// The game over the small dictionary, talking to a recording front end.
struct Fixture
{
    const PinyinDictionary dictionary{Dictionary};
    const HomophoneIndex homophones{Dictionary};
    RecordingFrontEnd view;
    ChainGame game{IdiomList::fromText(Idioms), dictionary, homophones, view};

    // Plays the event loop until the game asks for nothing more.
    void runEvents()
    {
        while (std::exchange(view.continuationAsked, false)) {
            if (auto click = std::exchange(view.onEvents, nullptr))
                click();
            game.continueWork();
        }
    }
};

QString finalPage(const QString &idiom, const QString &reading, const QStringList &candidates)
{
    return ChainPage::build(ChainPage::PageFrame::standard(), idiom, reading, candidates, ChainPage::finalEnding());
}
} // namespace

class TestChainGame : public QObject
{
    Q_OBJECT
private slots:
    void pickWritesWaitingPageThenFinalPage()
    {
        Fixture f;
        f.game.pickIdiom(QStringLiteral("一心一意"));
        // The step hands control back after each piece of its walk.
        QCOMPARE(f.view.log, (QStringList{"lookup 一心一意", "page", "查询进度到25%", "events"}));
        f.runEvents();

        // 意 yi4: homophones 意 and 亿.
        QCOMPARE(f.view.log,
                 (QStringList{"lookup 一心一意", "page", "查询进度到25%", "events", "查询进度到50%", "events",
                              "查询进度到75%", "events", "查询进度到100%", "events", "查询进度到100%", "page"}));
        QCOMPARE(f.view.pages.first(),
                 ChainPage::build(ChainPage::PageFrame::standard(), QStringLiteral("一心一意"),
                                  QStringLiteral("yī xīn yī yì "), {QStringLiteral("意气风发")},
                                  ChainPage::waitingNote()));
        QCOMPARE(f.view.pages.last(),
                 finalPage(QStringLiteral("一心一意"), QStringLiteral("yī xīn yī yì "),
                           {QStringLiteral("意气风发"), QStringLiteral("亿万富翁")}));
    }

    void noHomophonesStillEndsAtHundredAndWritesTwice()
    {
        Fixture f;
        f.game.chainStep(QStringLiteral("画龙点睛"));
        QCOMPARE(f.view.log, (QStringList{"page", "查询进度到100%", "page"}));
        QCOMPARE(f.view.pages.last(), finalPage(QStringLiteral("画龙点睛"), QStringLiteral("    "), {}));
    }

    void onlyLinksStep()
    {
        Fixture f;
        f.game.followLink(QStringLiteral("BODY"), QStringLiteral("一心一意"));
        QVERIFY(f.view.log.isEmpty());

        f.game.followLink(QStringLiteral("A"), QStringLiteral("意气风发"));
        f.runEvents();
        QCOMPARE(f.view.log.mid(0, 3), (QStringList{"lookup 意气风发", "events", "page"}));
        QCOMPARE(f.view.pages.last(),
                 finalPage(QStringLiteral("意气风发"), QStringLiteral("yì   fā "), {QStringLiteral("发奋图强")}));
    }

    void searchMarksStepsThenReports_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("found") << "意"
                               << "搜索到了2个结果。已经用红色字体标注了搜索结果"
                               << "yì " << QStringList{"意气风发", "亿万富翁"};
        QTest::newRow("found nowhere") << "龙"
                                       << "没有搜索到任何结果"
                                       << " " << QStringList{};
    }

    void searchMarksStepsThenReports()
    {
        QFETCH(QString, term);
        QFETCH(QString, message);
        QFETCH(QString, reading);
        QFETCH(QStringList, candidates);
        Fixture f;
        f.game.search(term);
        f.runEvents();
        QCOMPARE(f.view.log.mid(0, 4), (QStringList{"marks", "lookup " + term, "events", "page"}));
        QCOMPARE(f.view.log.last(), "inform " + message);
        QCOMPARE(f.view.log.at(f.view.log.size() - 2), QStringLiteral("page"));
        QCOMPARE(f.view.pages.last(), finalPage(term, reading, candidates));
    }

    void emptySearchDoesNothing()
    {
        Fixture f;
        f.game.search(QString());
        QVERIFY(f.view.log.isEmpty());
    }

    void clickDuringStepFinishesFirstAndInterruptedStepWritesLast()
    {
        Fixture f;
        f.view.onEvents = [&] {
            // The learner searches while the first step's walk waits for events.
            f.game.search(QStringLiteral("发"));
        };
        f.game.pickIdiom(QStringLiteral("一心一意"));
        f.runEvents();

        const qsizetype inform =
            f.view.log.indexOf(QStringLiteral("inform 搜索到了2个结果。已经用红色字体标注了搜索结果"));
        QVERIFY(inform > 0);
        // The interrupted step goes on after the nested one has reported, then
        // finishes its walk and writes its own page and status last.
        QCOMPARE(f.view.log.mid(inform + 1),
                 (QStringList{"查询进度到50%", "events", "查询进度到75%", "events", "查询进度到100%", "events",
                              "查询进度到100%", "page"}));
        QCOMPARE(f.view.pages.last(),
                 finalPage(QStringLiteral("一心一意"), QStringLiteral("yī xīn yī yì "),
                           {QStringLiteral("意气风发"), QStringLiteral("亿万富翁")}));
        QCOMPARE(f.game.idioms().at(1).mark, IdiomList::Mark::Red);
        QVERIFY(!f.view.askedTwice);
    }
};

QTEST_APPLESS_MAIN(TestChainGame)
#include "tst_chaingame.moc"
