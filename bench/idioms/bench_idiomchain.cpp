// A whole chain step (candidates and both page strings) over the shipped 成语.txt
// and the built-in dictionary: for the syllable with the most homophones and for a
// common one. Also what the window pays once when it loads.
#include "appdir.h"
#include "chaincandidates.h"
#include "chainpage.h"
#include "homophones.h"
#include "idiomlist.h"
#include "lexicon.h"
#include "pinyindictionary.h"

#include <QtTest>

class BenchIdiomChain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_dictionary = PinyinDictionary::builtIn();
        m_homophones = HomophoneIndex(m_dictionary.pinyin());
        m_idioms = IdiomList::fromText(Lexicon::Texts::read(AppDir(QStringLiteral(QJ_DATA_DIR))).idioms);
        QVERIFY2(!m_dictionary.isEmpty() && !m_idioms.isEmpty(), "needs the built-in dictionary and data/成语.txt");
        for (const QString &text : Texts) {
            const ChainStepResult result = chainCandidates(
                text, sources(), [](auto &&...) {}, [](int) {});
            qInfo("%s: %lld homophones, %lld candidates", qPrintable(text),
                  static_cast<long long>(m_homophones.homophones(m_dictionary.syllableOf(text.right(1))).size()),
                  static_cast<long long>(result.candidates.size()));
        }
    }

    void loadIdiomList()
    {
        const AppDir dir(QStringLiteral(QJ_DATA_DIR));
        QBENCHMARK
        {
            IdiomList::fromText(Lexicon::Texts::read(dir).idioms);
        }
    }

    void buildHomophoneIndex()
    {
        QBENCHMARK
        {
            HomophoneIndex index(m_dictionary.pinyin());
        }
    }

    void chainStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("worst key yi4") << Texts[0];
        QTest::newRow("common key shun4") << Texts[1];
    }

    void chainStep()
    {
        QFETCH(QString, text);
        const ChainPage::PageFrame frame = ChainPage::PageFrame::standard();
        QBENCHMARK
        {
            QString firstPage;
            int progress = 0;
            const ChainStepResult result = chainCandidates(
                text, sources(),
                [&](const QString &reading, const QStringList &firstPart) {
                    firstPage = ChainPage::build(frame, text, reading, firstPart, ChainPage::waitingNote());
                },
                [&](int percent) { progress = percent; });
            const QString finalPage =
                ChainPage::build(frame, text, result.reading, result.candidates, ChainPage::finalEnding());
            Q_UNUSED(progress);
            Q_UNUSED(finalPage);
        }
    }

private:
    // 意 reads yi4, the syllable with the most lines in the dictionary; 顺 reads
    // shun4, a syllable of ordinary size.
    const QStringList Texts = {QStringLiteral("一心一意"), QStringLiteral("一帆风顺")};

    ChainSources sources() const { return {m_idioms, m_dictionary, m_homophones}; }

    PinyinDictionary m_dictionary;
    HomophoneIndex m_homophones;
    IdiomList m_idioms;
};

QTEST_APPLESS_MAIN(BenchIdiomChain)
#include "bench_idiomchain.moc"
