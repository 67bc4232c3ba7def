// The chain game against a recording front end: what a step, a link click and a
// search show, in which order, and what happens when a click arrives mid-step.
#include "chaingame.h"
#include "chainpage.h"
#include "pinyindictionary.h"

#include <QtTest>

#include <functional>

namespace {
const QString Idioms = QStringLiteral("\r\n一心一意\r\n意气风发\r\n亿万富翁\r\n发奋图强\r\n");
const QString Dictionary = QStringLiteral("一 yi1\r\n心 xin1\r\n意 yi4\r\n亿 yi4\r\n发 fa1\r\n强 qiang2\r\n");

class RecordingFrontEnd : public ChainFrontEnd
{
public:
    void LookUp(const QString &text) override { log.append(QStringLiteral("lookup ") + text); }
    void WriteChainPage(const QString &markup) override
    {
        pages.append(markup);
        log.append(QStringLiteral("page"));
    }
    void ShowStatus(const QString &text) override { log.append(text); }
    void MarksChanged() override { log.append(QStringLiteral("marks")); }
    void HandlePendingEvents() override
    {
        log.append(QStringLiteral("events"));
        if (onEvents) {
            // The pending click runs once, as a real event would.
            auto pending = std::exchange(onEvents, nullptr);
            pending();
        }
    }
    void Inform(const QString &message) override { log.append(QStringLiteral("inform ") + message); }

    QStringList log;
    QStringList pages;
    std::function<void()> onEvents;
};

QString FinalPage(const QString &idiom, const QString &reading, const QStringList &candidates)
{
    return ChainPage::Build(ChainPage::PageFrame::Standard(), idiom, reading, candidates, ChainPage::FinalEnding());
}
} // namespace

class TestChainGame : public QObject
{
    Q_OBJECT
private slots:
    void pickWritesWaitingPageThenFinalPage()
    {
        const PinyinDictionary dictionary(Dictionary);
        RecordingFrontEnd view;
        ChainGame game(IdiomList::FromText(Idioms), dictionary, view);
        game.PickIdiom(QStringLiteral("一心一意"));

        // 意 yi4: homophones 意 and 亿.
        QCOMPARE(view.log, (QStringList{"lookup 一心一意", "page", "查询进度到25%", "events", "查询进度到50%", "events",
                                        "查询进度到75%", "events", "查询进度到100%", "events", "查询进度到100%", "page"}));
        QCOMPARE(view.pages.first(),
                 ChainPage::Build(ChainPage::PageFrame::Standard(), QStringLiteral("一心一意"),
                                  QStringLiteral("yī xīn yī yì "), {QStringLiteral("意气风发")},
                                  ChainPage::WaitingNote()));
        QCOMPARE(view.pages.last(), FinalPage(QStringLiteral("一心一意"), QStringLiteral("yī xīn yī yì "),
                                              {QStringLiteral("意气风发"), QStringLiteral("亿万富翁")}));
    }

    void noHomophonesStillEndsAtHundredAndWritesTwice()
    {
        const PinyinDictionary dictionary(Dictionary);
        RecordingFrontEnd view;
        ChainGame game(IdiomList::FromText(Idioms), dictionary, view);
        game.ChainStep(QStringLiteral("画龙点睛"));
        QCOMPARE(view.log, (QStringList{"page", "查询进度到100%", "page"}));
        QCOMPARE(view.pages.last(), FinalPage(QStringLiteral("画龙点睛"), QStringLiteral("    "), {}));
    }

    void onlyLinksStep()
    {
        const PinyinDictionary dictionary(Dictionary);
        RecordingFrontEnd view;
        ChainGame game(IdiomList::FromText(Idioms), dictionary, view);
        game.FollowLink(QStringLiteral("BODY"), QStringLiteral("一心一意"));
        QVERIFY(view.log.isEmpty());

        game.FollowLink(QStringLiteral("A"), QStringLiteral("意气风发"));
        QCOMPARE(view.log.mid(0, 3), (QStringList{"lookup 意气风发", "events", "page"}));
        QCOMPARE(view.pages.last(), FinalPage(QStringLiteral("意气风发"), QStringLiteral("yì   fā "),
                                              {QStringLiteral("发奋图强")}));
    }

    void searchMarksStepsThenReports_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("found") << "意" << "搜索到了2个结果。已经用红色字体标注了搜索结果" << "yì "
                               << QStringList{"意气风发", "亿万富翁"};
        QTest::newRow("found nowhere") << "龙" << "没有搜索到任何结果" << " " << QStringList{};
    }

    void searchMarksStepsThenReports()
    {
        QFETCH(QString, term);
        QFETCH(QString, message);
        QFETCH(QString, reading);
        QFETCH(QStringList, candidates);
        const PinyinDictionary dictionary(Dictionary);
        RecordingFrontEnd view;
        ChainGame game(IdiomList::FromText(Idioms), dictionary, view);
        game.Search(term);
        QCOMPARE(view.log.mid(0, 4), (QStringList{"marks", "lookup " + term, "events", "page"}));
        QCOMPARE(view.log.last(), "inform " + message);
        QCOMPARE(view.log.at(view.log.size() - 2), QStringLiteral("page"));
        QCOMPARE(view.pages.last(), FinalPage(term, reading, candidates));
    }

    void emptySearchDoesNothing()
    {
        const PinyinDictionary dictionary(Dictionary);
        RecordingFrontEnd view;
        ChainGame game(IdiomList::FromText(Idioms), dictionary, view);
        game.Search(QString());
        QVERIFY(view.log.isEmpty());
    }

    void clickDuringStepFinishesFirstAndInterruptedStepWritesLast()
    {
        const PinyinDictionary dictionary(Dictionary);
        RecordingFrontEnd view;
        ChainGame game(IdiomList::FromText(Idioms), dictionary, view);
        view.onEvents = [&] {
            // The learner searches while the first step's walk waits for events.
            game.Search(QStringLiteral("发"));
        };
        game.PickIdiom(QStringLiteral("一心一意"));

        const qsizetype inform = view.log.indexOf(QStringLiteral("inform 搜索到了2个结果。已经用红色字体标注了搜索结果"));
        QVERIFY(inform > 0);
        // The interrupted step goes on after the nested one has reported, then
        // finishes its walk and writes its own page and status last.
        QCOMPARE(view.log.mid(inform + 1),
                 (QStringList{"查询进度到50%", "events", "查询进度到75%", "events", "查询进度到100%", "events",
                              "查询进度到100%", "page"}));
        QCOMPARE(view.pages.last(), FinalPage(QStringLiteral("一心一意"), QStringLiteral("yī xīn yī yì "),
                                              {QStringLiteral("意气风发"), QStringLiteral("亿万富翁")}));
        QCOMPARE(game.idioms().at(1).mark, IdiomList::Mark::Red);
    }

    void dictionaryAssembledLaterIsUsed()
    {
        // Opened in the first moments of the program, before the dictation window
        // has assembled its dictionary: readings are empty, and the next step after
        // the assembly finds homophones.
        PinyinDictionary dictionary;
        RecordingFrontEnd view;
        ChainGame game(IdiomList::FromText(Idioms), dictionary, view);
        game.ChainStep(QStringLiteral("一心一意"));
        QCOMPARE(view.pages.last(), FinalPage(QStringLiteral("一心一意"), QStringLiteral("    "),
                                              {QStringLiteral("意气风发")}));
        dictionary = PinyinDictionary(Dictionary);
        game.ChainStep(QStringLiteral("一心一意"));
        QCOMPARE(view.pages.last(), FinalPage(QStringLiteral("一心一意"), QStringLiteral("yī xīn yī yì "),
                                              {QStringLiteral("意气风发"), QStringLiteral("亿万富翁")}));
    }

};

QTEST_APPLESS_MAIN(TestChainGame)
#include "tst_chaingame.moc"
