#include "pinyindictionary.h"
#include "wordreadings.h"

#include <QTemporaryFile>
#include <QtTest>

namespace {
const QString ShippedFile = QStringLiteral(QJ_DATA_DIR "/readings.txt");
constexpr qsizetype Stretch = WordReadings::StretchLines;

// The character n places after 倀, so that texts made of them sort as their numbers.
QString character(qsizetype n)
{
    return QString(QChar(char16_t(0x5000 + n)));
}

// A text of the characters numbered.
QString text(std::initializer_list<qsizetype> numbers)
{
    QString out;
    for (const qsizetype n : numbers)
        out += character(n);
    return out;
}

// Three stretches of two-character texts, in order. The last line of the first
// stretch, Word, starts the text of the first line of the second, Longer; the last
// line of the second and the first of the third read one text, Twice, two ways.
const QString Word = text({10 * (Stretch - 1), 1});
const QString Longer = text({10 * (Stretch - 1), 1, 2});
const QString Twice = text({10 * (2 * Stretch - 1), 10 * (2 * Stretch - 1)});

QByteArray stretchesTable()
{
    QByteArray table;
    for (qsizetype line = 0; line < 3 * Stretch; ++line) {
        QString words = text({10 * line, 10 * line}) + QStringLiteral("\ta1 a1");
        if (line == Stretch - 1)
            words = Word + QStringLiteral("\tshang4 xia4");
        else if (line == Stretch)
            words = Longer + QStringLiteral("\tshang4 xia4 wen2");
        else if (line == 2 * Stretch - 1)
            words = Twice + QStringLiteral("\tb1 b1");
        else if (line == 2 * Stretch)
            words = Twice + QStringLiteral("\tc1 c1");
        table += (words + QStringLiteral("\r\n")).toUtf8();
    }
    return table;
}

// "word|word" with their readings, for a short comparison.
QString shown(const QList<WordReadings::Word> &words)
{
    QStringList out;
    for (const WordReadings::Word &word : words)
        out.append(word.characters + u':' + word.syllables.join(u' '));
    return out.join(u'|');
}
} // namespace

class TestWordReadings : public QObject
{
    Q_OBJECT

private slots:
    void readsCharactersInTheirWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        // Polyphones read by the word they stand in.
        QTest::newRow("长辈") << "长辈"
                              << "长辈:zhang3 bei4";
        QTest::newRow("长城") << "长城"
                              << "长城:chang2 cheng2";
        QTest::newRow("银行") << "银行"
                              << "银行:yin2 hang2";
        QTest::newRow("行人") << "行人"
                              << "行人:xing2 ren2";
        QTest::newRow("大夫") << "大夫"
                              << "大夫:dai4 fu5";
        QTest::newRow("大人, the context word of 大") << "大人"
                                                      << "大人:da4 ren2";
        QTest::newRow("音乐") << "音乐"
                              << "音乐:yin1 yue4";
        QTest::newRow("快乐") << "快乐"
                              << "快乐:kuai4 le4";
        QTest::newRow("觉得") << "觉得"
                              << "觉得:jue2 de5";
        QTest::newRow("睡觉") << "睡觉"
                              << "睡觉:shui4 jiao4";
        QTest::newRow("绿色, ü") << "绿色"
                                 << "绿色:lü4 se4";
        // Neutral tones.
        QTest::newRow("东西") << "东西"
                              << "东西:dong1 xi5";
        QTest::newRow("朋友") << "朋友"
                              << "朋友:peng2 you5";
        QTest::newRow("妈妈") << "妈妈"
                              << "妈妈:ma1 ma5";
        QTest::newRow("衣服") << "衣服"
                              << "衣服:yi1 fu5";
        QTest::newRow("桌子") << "桌子"
                              << "桌子:zhuo1 zi5";
        QTest::newRow("我们") << "我们"
                              << "我们:wo3 men5";
        QTest::newRow("漂亮") << "漂亮"
                              << "漂亮:piao4 liang5";
        QTest::newRow("一个: citation 一, light 个") << "一个"
                                                     << "一个:yi1 ge5";
        // Longer texts split into the words the table knows, longest first.
        QTest::newRow("a typed sentence") << "我喜欢银行"
                                          << "我:wo3|喜欢:xi3 huan5|银行:yin2 hang2";
        QTest::newRow("a poem clause keeps its words") << "白日依山尽"
                                                       << "白日:bai2 ri4|依:yi1|山:shan1|尽:jin4";
        QTest::newRow("a character no word holds: its first reading") << "嘭"
                                                                      << "嘭:peng1";
        QTest::newRow("an idiom is one word") << "实事求是"
                                              << "实事求是:shi2 shi4 qiu2 shi4";
    }
    void readsCharactersInTheirWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QCOMPARE(shown(readings.wordsOf(text, dictionary)), words);
    }

    // The parts a word is made of, which its third tones follow.
    void givesTheStructureOfAWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QList<int>>("parts");
        QTest::newRow("展览馆") << "展览馆" << QList<int>{2, 1};
        QTest::newRow("纸老虎") << "纸老虎" << QList<int>{1, 2};
        QTest::newRow("two characters") << "你好" << QList<int>{1, 1};
        QTest::newRow("a character") << "好" << QList<int>{1};
    }
    void givesTheStructureOfAWord()
    {
        QFETCH(QString, word);
        QFETCH(QList<int>, parts);
        const QList<WordReadings::Word> words = readings.wordsOf(word, dictionary);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words.first().parts, parts);
    }

    void findsEveryTextOfTheShippedTable()
    {
        // The table is searched by halving, so a line out of order would hide others;
        // every line is the first or last of its stretch somewhere.
        const PinyinDictionary none;
        QFile file(ShippedFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() > 80000);
        qsizetype checked = 0;
        for (const QByteArray &line : lines) {
            const QList<QByteArray> fields = line.trimmed().split('\t');
            if (fields.size() != 2)
                continue;
            const QString text = QString::fromUtf8(fields[0]).remove(u' ');
            const QList<WordReadings::Word> words = readings.wordsOf(text, none);
            QStringList syllables;
            for (const WordReadings::Word &word : words)
                syllables += word.syllables;
            QCOMPARE(syllables.join(u' '), QString::fromUtf8(fields[1]));
            ++checked;
        }
        QVERIFY(checked > 80000);
    }

    // Lookups at the edges of the stretches a table is read in, from memory and from a
    // file alike.
    void findsTextsAtTheEdgesOfItsStretches_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("words");
        const QString first = text({0, 0}), last = text({10 * (3 * Stretch - 1), 10 * (3 * Stretch - 1)});
        const QString after = character(10 * 3 * Stretch), before = character(-1);
        for (const bool fromFile : {false, true}) {
            const char *const where = fromFile ? "file: " : "memory: ";
            QTest::addRow("%sthe first line", where) << fromFile << first << first + QStringLiteral(":a1 a1");
            QTest::addRow("%sthe last line", where) << fromFile << last << last + QStringLiteral(":a1 a1");
            QTest::addRow("%sbefore the first line", where)
                << fromFile << before + before << before + QStringLiteral(":|") + before + u':';
            QTest::addRow("%safter the last line", where)
                << fromFile << after + after << after + QStringLiteral(":|") + after + u':';
            QTest::addRow("%sthe longest text, first in its stretch", where)
                << fromFile << Longer << Longer + QStringLiteral(":shang4 xia4 wen2");
            QTest::addRow("%sa longer text missing: the word last in the stretch before", where)
                << fromFile << Word + character(3) << Word + QStringLiteral(":shang4 xia4|") + character(3) + u':';
            QTest::addRow("%sthe first of two lines across stretches", where)
                << fromFile << Twice << Twice + QStringLiteral(":b1 b1");
        }
    }
    void findsTextsAtTheEdgesOfItsStretches()
    {
        QFETCH(bool, fromFile);
        QFETCH(QString, run);
        QFETCH(QString, words);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(stretchesTable());
        file.close();
        const WordReadings table = fromFile ? WordReadings::fromFile(file.fileName()) : WordReadings(stretchesTable());
        QCOMPARE(shown(table.wordsOf(run, PinyinDictionary())), words);
    }

    void passesOverLinesItCannotRead()
    {
        // A line whose syllables do not match its characters would misread the rest;
        // the first of two lines for one text counts.
        const WordReadings small(QByteArrayLiteral("银行\tyin2\r\nno tab here\r\n\r\n行人\txing2 ren2\r\n"
                                                   "行人\thang2 ren2\r\n床前 明月光\tchuang2 qian2 ming2 yue4 guang1"));
        const PinyinDictionary none;
        QCOMPARE(shown(small.wordsOf(u"银行人", none)), QStringLiteral("银:|行人:xing2 ren2"));
        QCOMPARE(shown(small.wordsOf(u"床前明月光", none)),
                 QStringLiteral("床前:chuang2 qian2|明月光:ming2 yue4 guang1"));
        QVERIFY(WordReadings(QByteArray()).isEmpty());
        QVERIFY(WordReadings::fromFile(QStringLiteral("/nonexistent/readings.txt")).isEmpty());
    }

private:
    const PinyinDictionary dictionary = PinyinDictionary::builtIn();
    const WordReadings readings = WordReadings::fromFile(ShippedFile);
};

QTEST_GUILESS_MAIN(TestWordReadings)
#include "tst_wordreadings.moc"
