// A whole chain step (candidates and both page strings) over the shipped 成语.txt
// and the built-in dictionary: for the syllable with the most homophones and for a
// common one. Also what the window pays once when it loads.
#include "appdir.h"
#include "chaincandidates.h"
#include "chainpage.h"
#include "homophones.h"
#include "idiomlist.h"
#include "pinyindictionary.h"

#include <QtTest>

class BenchIdiomChain : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_dictionary = PinyinDictionary::BuiltIn();
        m_homophones = HomophoneIndex(m_dictionary.str1str());
        m_idioms = IdiomList::LoadIdiomList(AppDir(QStringLiteral(QJ_DATA_DIR)));
        QVERIFY2(!m_dictionary.isEmpty() && !m_idioms.isEmpty(), "needs the built-in dictionary and data/成语.txt");
    }

    void loadIdiomList()
    {
        const AppDir dir(QStringLiteral(QJ_DATA_DIR));
        QBENCHMARK {
            IdiomList::LoadIdiomList(dir);
        }
    }

    void buildHomophoneIndex()
    {
        QBENCHMARK {
            HomophoneIndex index(m_dictionary.str1str());
        }
    }

    void chainStep_data()
    {
        QTest::addColumn<QString>("text");
        // 意 reads yi4, the syllable with the most lines in the dictionary.
        QTest::newRow("worst key yi4 (一心一意)") << QStringLiteral("一心一意");
        QTest::newRow("common key shun4 (一帆风顺)") << QStringLiteral("一帆风顺");
    }

    void chainStep()
    {
        QFETCH(QString, text);
        const ChainPage::PageFrame frame = ChainPage::PageFrame::Standard();
        const ChainSources sources{m_idioms, m_dictionary, m_homophones};
        qsizetype homophones = 0;
        qsizetype candidates = 0;
        QBENCHMARK {
            QString firstPage;
            int progress = 0;
            const ChainStepResult result = ChainCandidates(
                text, sources,
                [&](const QString &reading, const QStringList &firstPart) {
                    firstPage = ChainPage::Build(frame, text, reading, firstPart, ChainPage::WaitingNote());
                },
                [&](int percent) { progress = percent; });
            const QString finalPage =
                ChainPage::Build(frame, text, result.reading, result.candidates, ChainPage::FinalEnding());
            candidates = result.candidates.size();
            Q_UNUSED(progress);
            Q_UNUSED(finalPage);
        }
        homophones = m_homophones.Homophones(ToneDigitKey(text)).size();
        qInfo("%s: %lld homophones, %lld candidates", qPrintable(text), static_cast<long long>(homophones),
              static_cast<long long>(candidates));
    }

private:
    QString ToneDigitKey(const QString &text) const { return m_dictionary.SyllableOf(text.right(1)); }

    PinyinDictionary m_dictionary;
    HomophoneIndex m_homophones;
    IdiomList m_idioms;
};

QTEST_APPLESS_MAIN(BenchIdiomChain)
#include "bench_idiomchain.moc"
