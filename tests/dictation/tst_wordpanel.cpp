/*
 * Checks the word panel's text functions on short literals. hideEntry puts one ○ per character of
 * the entry into a text and fillEntry reverses it; rowTexts, hiddenWords and revealEntry are held
 * to the same marks over whole rows. dictationPhrase and spokenReading settle what is spoken: the
 * phrase is built from the entry, a hidden word and a reading such as "shi2", the form
 * spokenReading derives from a plan's labels. Each slot ending in _data supplies the rows Qt Test
 * feeds to the slot of the same name.
 */
#include "dictationphrase.h"
#include "dictationplan.h"
#include "lexicon.h"
#include "placeholder.h"
#include "wordpanel.h"

#include <QtTest>

using namespace WordPanel;

// Hiding, filling and revealing the dictated entry in the word rows, and the phrase
// the voice is given.
class TestWordPanel : public QObject
{
    Q_OBJECT
private slots:
    // Every row has to work in both directions, so the hidden text and the entry must together be
    // enough to rebuild the text. An absent or empty entry changes nothing either way.
    void hideAndFill_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("one character") << "大"
                                       << "伟大"
                                       << "伟○";
        QTest::newRow("twice") << "妈"
                               << "妈妈"
                               << "○○";
        QTest::newRow("word") << "学习"
                              << "学习学习"
                              << "○○○○";
        QTest::newRow("five characters") << "一二三四五"
                                         << "一二三四五"
                                         << "○○○○○";
        QTest::newRow("absent") << "大"
                                << "小孩"
                                << "小孩";
        QTest::newRow("empty entry") << ""
                                     << "小孩"
                                     << "小孩";
    }

    void charactersKeepPairsAndNothingElse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("characters");
        // U+20000 lies outside the 16-bit range, so QString stores it as two units, 0xD840 and
        // 0xDC00; both must stay in one list element.
        const QString pair = QString::fromUtf16(u"\U00020000");
        const QString high(QChar(0xD840));
        QTest::newRow("a pair is one character") << "春" + pair << QStringList{"春", pair};
        QTest::newRow("a lone high surrogate stands alone") << high + "|春" << QStringList{high, "|", "春"};
        QTest::newRow("a lone high surrogate at the end") << "春" + high << QStringList{"春", high};
    }
    void charactersKeepPairsAndNothingElse()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, characters);
        QCOMPARE(charactersOf(text), characters);
    }

    void hideAndFill()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, hidden);
        QCOMPARE(hideEntry(text, entry), hidden);
        QCOMPARE(fillEntry(hidden, entry), text);
    }

    void fillingCyclesThroughTheEntry()
    {
        // Marks take the entry's characters in turn and start again at its end, so the third mark
        // becomes 学. An empty entry has nothing to cycle through and the mark stays.
        QCOMPARE(fillEntry("○○○", "学习"), "学习学");
        QCOMPARE(fillEntry("如临○敌", ""), "如临○敌");
    }

    void rowsGiveOneLabelPerOccurrence()
    {
        const QString words = QStringLiteral("\r\n大人\r\n伟大\r\n妈妈\r\n");
        QCOMPARE(rowTexts(words, "大"), (QStringList{"○人", "伟○"}));
        // 妈妈 holds the entry twice, so it yields two labels, and both occurrences are hidden in
        // each of them.
        QCOMPARE(rowTexts(words, "妈"), (QStringList{"○○", "○○"}));
        QVERIFY(rowTexts(words, "龘").isEmpty());
        QVERIFY(rowTexts(words, "").isEmpty());
        QVERIFY(rowTexts(QString(), "大").isEmpty());
    }

    void revealingOneCharacterFillsRowsAndHints()
    {
        Rows rows{QStringList{"○人", "伟○"}, QStringList{"如临○敌"}, QStringList{Lexicon::NothingFound}};
        QStringList hints{"如临○敌", "○夫"};
        // False means the word row already held words to fill, so the entry did not have to be put
        // there itself.
        QVERIFY(!revealEntry(rows, hints, "大"));
        QCOMPARE(rows[Words], (QStringList{"大人", "伟大"}));
        QCOMPARE(rows[Idioms], QStringList{"如临大敌"});
        QCOMPARE(rows[Poems], QStringList{Lexicon::NothingFound});
        QCOMPARE(hints, (QStringList{"如临大敌", "大夫"}));
    }

    void revealingAWordLeavesHintsAndShowsItWhenNoWordHoldsIt()
    {
        Rows found{QStringList{"○○○○"}, QStringList{Lexicon::NothingFound}, QStringList{Lexicon::NothingFound}};
        // Hints are filled only for one-character entries; this entry has two, so the lone mark
        // must survive the call.
        QStringList hints{"○"};
        QVERIFY(!revealEntry(found, hints, "学习"));
        QCOMPARE(found[Words], QStringList{"学习学习"});
        QCOMPARE(hints, QStringList{"○"});

        Rows missing{QStringList{Lexicon::NothingFound}, QStringList{"○○在望"}, QStringList{}};
        // True reports that the word row had found nothing and now holds the entry itself. The
        // idiom row is still filled as usual.
        QVERIFY(revealEntry(missing, hints, "胜利"));
        QCOMPARE(missing[Words], QStringList{"胜利"});
        QCOMPARE(missing[Idioms], QStringList{"胜利在望"});
    }

    void chaCiTakesThreeWords()
    {
        const QString words = QStringLiteral("\r\n大人\r\n伟大\r\n大小\r\n大家\r\n");
        // Words are taken in list order and stop at three, so 大家 is left out. The separator is the
        // HTML entity followed by a plain space, and none trails the last word.
        QCOMPARE(hiddenWords(words, "大"), "○人&nbsp; 伟○&nbsp; ○小");
        QCOMPARE(hiddenWords(words, "龘"), "");
    }

    void phrase_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("firstWord");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("character with a word") << "大"
                                               << "○人"
                                               << ""
                                               << "大。大人的大";
        // A firstWord of one space stands for no word found, and then the phrase is just the
        // entry.
        QTest::newRow("no word") << "大"
                                 << " "
                                 << ""
                                 << "大";
        QTest::newRow("word found") << "学习"
                                    << "○○○○"
                                    << ""
                                    << "学习。学习。学习";
        QTest::newRow("word not found") << "学习"
                                        << " "
                                        << ""
                                        << "学习";
        QTest::newRow("empty entry") << ""
                                     << " "
                                     << ""
                                     << "";
        // The reading replaces the character where it stands alone, at the start and the end, but
        // the example word is still filled with 识 itself.
        QTest::newRow("reading at both places") << "识"
                                                << "认○"
                                                << "shi2"
                                                << "shi2。认识的 shi2";
        QTest::newRow("reading without a word") << "识"
                                                << " "
                                                << "shi2"
                                                << "shi2";
        QTest::newRow("a word is never a reading") << "学习"
                                                   << "○○○○"
                                                   << "xue2"
                                                   << "学习。学习。学习";
    }

    void phrase()
    {
        QFETCH(QString, entry);
        QFETCH(QString, firstWord);
        QFETCH(QString, reading);
        QFETCH(QString, phrase);
        QCOMPARE(dictationPhrase(entry, firstWord, reading), phrase);
    }

    void spokenReadingOfThePlan_data()
    {
        QTest::addColumn<QStringList>("shown"); // reading=example word, one per label
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("reading");
        QTest::newRow("one reading") << QStringList{"shí="} << "认识"
                                     << "shi2";
        QTest::newRow("neutral tone gets its digit") << QStringList{"de="} << "我的"
                                                     << "de5";
        QTest::newRow("umlaut") << QStringList{"lǜ="} << "绿色"
                                << "lü4";
        // The word is looked for among the labels' examples: 大夫 belongs to the second label, so
        // dài wins. 大人 in the next row matches none and falls back to the first label, dà.
        QTest::newRow("polyphone by its example") << QStringList{"dà=如临大敌", "dài=大夫"} << "大夫"
                                                  << "dai4";
        QTest::newRow("polyphone, other word") << QStringList{"dà=如临大敌", "dài=大夫"} << "大人"
                                               << "da4";
        // "=" splits into an empty reading and an empty example, so this plan has one label
        // without pinyin, while the next row's plan has no label.
        QTest::newRow("no pinyin") << QStringList{"="} << "肀"
                                   << "";
        QTest::newRow("no label") << QStringList{} << ""
                                  << "";
    }
    void spokenReadingOfThePlan()
    {
        QFETCH(QStringList, shown);
        QFETCH(QString, word);
        QFETCH(QString, reading);
        DictationPlan plan;
        for (const QString &label : shown)
            plan.labels.append({label.section(u'=', 0, 0), label.section(u'=', 1), {}});
        QCOMPARE(spokenReading(plan, word), reading);
    }
};

QTEST_GUILESS_MAIN(TestWordPanel)
#include "tst_wordpanel.moc"
