// Checks the generated data the program ships: the files beside the executable
// (data/, GBK with CR LF) and the built-in tables (chardata/tables/, UTF-8 with CR LF).
// Regenerate them with tools/build-data.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

#include <algorithm>
#include <limits>

namespace {

// A file that cannot be opened and an empty one look the same here; readGbk and readUtf8 turn both
// into a null string.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// QJ_DATA_DIR, like QJ_TABLES_DIR below, must be a macro holding a string literal, because it is
// joined to "/" at compile time.
QString dataPath(const QString &name)
{
    return QStringLiteral(QJ_DATA_DIR "/") + name;
}
QString tablePath(const QString &name)
{
    return QStringLiteral(QJ_TABLES_DIR "/") + name;
}

// The file's text, or a null string when it is missing or not valid GBK.
QString readGbk(const QString &path)
{
    const QByteArray bytes = readAll(path);
    // GB18030 extends GBK, so it decodes GBK text, but it also accepts four-byte forms. A
    // successful read therefore does not prove that the file is GBK; encodingAndLineEnds checks
    // that separately.
    QStringDecoder decoder("GB18030");
    QString text = decoder.decode(bytes);
    if (bytes.isEmpty() || decoder.hasError())
        return {};
    return text;
}

QString readUtf8(const QString &path)
{
    const QByteArray bytes = readAll(path);
    QStringDecoder decoder(QStringDecoder::Utf8);
    // decode returns a lazy object, and the conversion to QString does the work and sets the error
    // state. The text must therefore be a QString, not auto, before hasError is asked.
    QString text = decoder.decode(bytes);
    if (bytes.isEmpty() || decoder.hasError())
        return {};
    return text;
}

// Lines of a text whose every line ends with CR LF (the last piece after the final
// CR LF is dropped).
QStringList crlfLines(const QString &text)
{
    // "a\r\nb\r\n" splits into "a", "b" and "", and the last is dropped. Without a final CR LF the
    // last piece is kept, and an empty line at the start stays as item 0. A null text gives an
    // empty list, so a file that failed to read shows up as zero lines.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Characters as code points (the inventory and the tables hold BMP characters only,
// but a stray surrogate pair must count as one character).
QStringList characters(const QString &s)
{
    QStringList out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size()) {
            out << s.mid(i, 2);
            ++i;
        } else {
            out << QString(s[i]);
        }
    }
    return out;
}

// Joins the stroke lists into one string without breaks, used for counting and for contains. If
// the table cannot be read the result is empty, so every membership check against it fails.
QString inventoryFromStrokeTable()
{
    return crlfLines(readUtf8(tablePath(QStringLiteral("strokes.txt")))).join(QString());
}

// Tone-marked syllable -> digit form ("lǜ" -> "lü4", "de" -> "de5").
QString toneDigitForm(QString syllable)
{
    // Each row holds the vowels of one tone in the same order as plain, so a column index
    // translates between them: ǜ is column 5 of row 3, which makes "lǜ" into "lü" plus 4. The
    // comparison is by single QChar, so only precomposed letters match.
    static const QString marked[4] = {QStringLiteral("āōēīūǖ"), QStringLiteral("áóéíúǘ"), QStringLiteral("ǎǒěǐǔǚ"),
                                      QStringLiteral("àòèìùǜ")};
    static const QString plain = QStringLiteral("aoeiuü");
    for (int tone = 0; tone < 4; ++tone) {
        for (int v = 0; v < plain.size(); ++v) {
            if (syllable.contains(marked[tone][v])) {
                syllable.replace(marked[tone][v], plain[v]);
                return syllable + QString::number(tone + 1);
            }
        }
    }
    // No marked vowel was found, which stands for the neutral tone.
    return syllable + QStringLiteral("5");
}

// character -> its readings in dictionary order.
QHash<QString, QStringList> dictionaryReadings()
{
    QHash<QString, QStringList> readings;
    for (const QString &line : crlfLines(readUtf8(tablePath(QStringLiteral("pinyin.txt")))))
        readings[line.section(QLatin1Char(' '), 0, 0)] << line.section(QLatin1Char(' '), 1);
    return readings;
}

// The frequencies of the jieba dictionary (Debian python3-jieba), the source the
// idioms are ordered by: word -> its largest frequency.
QHash<QString, qint64> jiebaFrequencies()
{
    QFile file(QStringLiteral("/usr/lib/python3/dist-packages/jieba/dict.txt"));
    QHash<QString, qint64> frequencies;
    // A missing dictionary gives an empty hash, which idiomRowsByUse reports as a failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return frequencies;
    while (!file.atEnd()) {
        const QStringList parts = QString::fromUtf8(file.readLine()).split(QLatin1Char(' '));
        if (parts.size() >= 2) {
            // operator[] creates a missing word with 0, so the maximum also works for its first
            // line. The reference is used before the next insertion, which could move the hash's
            // entries.
            qint64 &f = frequencies[parts[0]];
            f = std::max(f, parts[1].trimmed().toLongLong());
        }
    }
    return frequencies;
}

// Character -> the first word of the shipped 2.txt that holds it: the word the
// dictation speaks with the character and the words row and the sheets show first.
QHash<QString, QString> firstWords()
{
    QHash<QString, QString> first;
    for (const QString &word : crlfLines(readGbk(dataPath(QStringLiteral("2.txt")))))
        for (const QString &c : characters(word))
            first.insert(c, first.value(c, word));
    return first;
}

} // namespace

class DataFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void encodingAndLineEnds_data();
    void encodingAndLineEnds();
    void strokeLists_data();
    void strokeLists();
    void inventoryIsTheStrokeTable();
    void frequencyOrder();
    void dictionaryLines();
    void firstReadings_data();
    void firstReadings();
    void polyphoneTable();
    void firstWordIsOneAChildKnows_data();
    void firstWordIsOneAChildKnows();
    void lexiconEntries_data();
    void lexiconEntries();
    void idiomRowsByUse_data();
    void idiomRowsByUse();
    void helpPageAndFrameImages_data();
    void helpPageAndFrameImages();
};

void DataFilesTest::encodingAndLineEnds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("gbk");
    // The three word lists start with an empty line before their first entry; lexiconEntries and
    // idiomRowsByUse skip it.
    QTest::addColumn<bool>("leadingEmptyLine");
    QTest::addColumn<bool>("finalLineBreak");
    const auto d = [](const char *n) { return dataPath(QString::fromUtf8(n)); };
    const auto t = [](const char *n) { return tablePath(QString::fromUtf8(n)); };
    // The frequency list's last piece is read as a line, so it has no final CR LF.
    QTest::newRow("pxcp.txt") << d("pxcp.txt") << true << false << false;
    QTest::newRow("2.txt") << d("2.txt") << true << true << true;
    QTest::newRow("成语.txt") << d("成语.txt") << true << true << true;
    QTest::newRow("古诗.txt") << d("古诗.txt") << true << true << true;
    QTest::newRow("help.htm") << d("help.htm") << true << false << true;
    QTest::newRow("pinyin.txt") << t("pinyin.txt") << false << false << true;
    QTest::newRow("polyphones.txt") << t("polyphones.txt") << false << false << true;
    QTest::newRow("strokes.txt") << t("strokes.txt") << false << false << true;
}

void DataFilesTest::encodingAndLineEnds()
{
    QFETCH(QString, path);
    QFETCH(bool, gbk);
    QFETCH(bool, leadingEmptyLine);
    QFETCH(bool, finalLineBreak);
    const QByteArray bytes = readAll(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    // This looks at the raw bytes because the UTF-8 decoder drops a leading byte order mark by
    // default, after which the text no longer shows it.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = gbk ? readGbk(path) : readUtf8(path);
    QVERIFY2(!text.isNull(), "does not decode");

    if (gbk) {
        // GBK proper: every character takes one (ASCII) or two bytes; GB18030's
        // four-byte forms would not be readable by a GBK reader.
        QStringEncoder encoder("GB18030");
        for (const QString &c : characters(text)) {
            const QByteArray b = encoder.encode(c);
            // 的 encodes to two bytes and passes; 𠀀 would take four and fail. A single byte must
            // also be ASCII, below 0x80.
            QVERIFY2(b.size() == 1 ? uchar(b[0]) < 0x80 : b.size() == 2,
                     qPrintable(QStringLiteral("not GBK: U+%1").arg(c[0].unicode(), 4, 16)));
        }
    }

    // CR LF only, between lines and, where the readers expect it, after the last.
    QCOMPARE(text.endsWith(QStringLiteral("\r\n")), finalLineBreak);
    // Each CR must be followed by LF and each LF preceded by CR. Both directions are needed, as
    // either check alone would miss the other stray character.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r'))
            QVERIFY2(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'), "lone CR");
        if (text[i] == QLatin1Char('\n'))
            QVERIFY2(i > 0 && text[i - 1] == QLatin1Char('\r'), "lone LF");
    }

    const QStringList lines = crlfLines(text);
    QCOMPARE(lines.first().isEmpty(), leadingEmptyLine);
    // Starts after the expected empty line. Further blank lines fail in the lists, where they
    // would be empty entries, but the HTML page may have them.
    for (qsizetype i = leadingEmptyLine ? 1 : 0; i < lines.size(); ++i)
        QVERIFY2(!lines[i].trimmed().isEmpty() || path.endsWith(QStringLiteral(".htm")),
                 qPrintable(QStringLiteral("empty line %1").arg(i)));
}

void DataFilesTest::strokeLists_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("strokes");
    // Counts a child learns with the characters, across the whole range of lists.
    const std::pair<const char *, int> rows[] = {
        {"一", 1}, {"乙", 1}, {"人", 2}, {"十", 2}, {"大", 3},  {"山", 3},  {"中", 4},  {"水", 4},  {"目", 5},
        {"汉", 5}, {"字", 6}, {"我", 7}, {"学", 8}, {"高", 10}, {"黄", 11}, {"黑", 12}, {"鼠", 13}, {"蠼", 26},
    };
    for (const auto &[character, strokes] : rows)
        QTest::newRow(character) << QString::fromUtf8(character) << strokes;
}

// The stroke browser lists a character under its number of strokes: list k of the
// table holds the characters written with k strokes.
void DataFilesTest::strokeLists()
{
    QFETCH(QString, character);
    QFETCH(int, strokes);
    const QStringList lists = crlfLines(readUtf8(tablePath(QStringLiteral("strokes.txt"))));
    // Checked before the search, because the position of a list is its stroke count: a missing or
    // empty list would shift or spoil the ones after it.
    QCOMPARE(lists.size(), 26);
    for (const QString &list : lists)
        QVERIFY(!list.isEmpty());
    // Finds the first list that holds the character; its distance from the start counts from 0. 人
    // is in the second list, distance 1, and 1 + 1 gives its 2 strokes. A character in two lists
    // would go unnoticed here, but inventoryIsTheStrokeTable rejects duplicates.
    const auto holding =
        std::find_if(lists.cbegin(), lists.cend(), [&](const QString &list) { return list.contains(character); });
    QVERIFY(holding != lists.cend());
    QCOMPARE(int(holding - lists.cbegin()) + 1, strokes);
}

void DataFilesTest::inventoryIsTheStrokeTable()
{
    const QString inventory = inventoryFromStrokeTable();
    // The three counts work together: size() counts UTF-16 units and characters() counts code
    // points, so equal numbers mean no surrogate pairs, and the same size as a set means no
    // duplicates. That is why looking at c[0] alone is enough below.
    QCOMPARE(inventory.size(), 6730);
    const QStringList chars = characters(inventory);
    QCOMPARE(chars.size(), 6730);
    QCOMPARE(QSet<QString>(chars.begin(), chars.end()).size(), 6730);
    for (const QString &c : chars)
        QVERIFY2(c[0].unicode() >= 0x4E00 && c[0].unicode() <= 0x9FFF, qPrintable(c));
}

void DataFilesTest::frequencyOrder()
{
    const QStringList lines = crlfLines(readGbk(dataPath(QStringLiteral("pxcp.txt"))));
    QCOMPARE(lines.size(), 6730);
    const QString inventory = inventoryFromStrokeTable();
    QSet<QString> seen;
    // Starts below zero so that a first line with count 0 passes.
    qint64 previous = -1;
    // One character, a bar and a decimal count, such as 的|99.
    static const QRegularExpression form(QStringLiteral("^(.)\\|(\\d+)$"));
    for (const QString &line : lines) {
        const auto m = form.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        const QString c = m.captured(1);
        QVERIFY2(inventory.contains(c), qPrintable(c));
        QVERIFY2(!seen.contains(c), qPrintable(c));
        seen.insert(c);
        const qint64 count = m.captured(2).toLongLong();
        QVERIFY2(count >= previous, qPrintable(line)); // least used first
        previous = count;
    }
    // Every line held an inventory character not seen before, so reaching 6730 means that the list
    // covers the whole inventory.
    QCOMPARE(seen.size(), 6730);
    // Everyday characters belong to the first tier (numbers 6000 to 6729).
    for (const QString &c :
         {QStringLiteral("的"), QStringLiteral("一"), QStringLiteral("我"), QStringLiteral("水"), QStringLiteral("学")})
        QVERIFY2(lines.indexOf(QRegularExpression(c + QStringLiteral("\\|\\d+"))) >= 6000, qPrintable(c));
}

void DataFilesTest::dictionaryLines()
{
    const QStringList lines = crlfLines(readUtf8(tablePath(QStringLiteral("pinyin.txt"))));
    QVERIFY2(lines.size() > 25000 && lines.size() < 28000, qPrintable(QString::number(lines.size())));
    // A character, a space, lowercase letters with at least one vowel, and a tone digit from 1 to
    // 5. The classes leave out v, so "lü4" fits where "lv4" does not.
    static const QRegularExpression form(QStringLiteral("^. [a-uw-zü]*[aoeiuü][a-uw-zü]*[1-5]$"));
    for (const QString &line : lines)
        QVERIFY2(form.match(line).hasMatch(), qPrintable(line));

    // A character's lines stand together: the program only ever finds the first one.
    QSet<QString> finished;
    QString current;
    for (const QString &line : lines) {
        const QString c = line.left(1);
        // On a change of character the previous one is marked finished, and meeting it again
        // fails: 大 大 中 大 stops at the fourth line. The first change only records the empty start
        // value.
        if (c != current) {
            QVERIFY2(!finished.contains(c), qPrintable(c));
            finished.insert(current);
            current = c;
        }
    }

    const auto readings = dictionaryReadings();
    QVERIFY(readings.size() > 20000);
    for (const QString &c : characters(inventoryFromStrokeTable())) {
        // 肀 is the one inventory character expected to have no reading. Its absence is tested too,
        // so giving it a line in the table means changing this branch.
        if (c == QStringLiteral("肀"))
            QVERIFY(!readings.contains(c));
        else
            QVERIFY2(readings.contains(c), qPrintable(c));
    }
}

void DataFilesTest::firstReadings_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("reading");
    // Several of these characters have more than one reading, such as 长, 行 and 了. The rows pin the
    // one that must come first in the table, so reordering a character's lines can break them.
    const char *rows[][2] = {
        {"中", "zhong1"}, {"我", "wo3"}, {"学", "xue2"}, {"贵", "gui4"}, {"水", "shui3"}, {"九", "jiu3"},
        {"六", "liu4"},   {"绿", "lü4"}, {"女", "nü3"},  {"略", "lüe4"}, {"的", "de5"},   {"长", "chang2"},
        {"行", "xing2"},  {"了", "le5"}, {"和", "he2"},  {"大", "da4"},  {"着", "zhe5"},  {"著", "zhu4"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
}

void DataFilesTest::firstReadings()
{
    QFETCH(QString, character);
    QFETCH(QString, reading);
    const auto readings = dictionaryReadings();
    // first() needs a non-empty list, so a character without readings has to stop the test here.
    QVERIFY(readings.contains(character));
    QCOMPARE(readings[character].first(), reading);
    if (character == QStringLiteral("大"))
        QCOMPARE(readings[character].size(), 3);
}

void DataFilesTest::polyphoneTable()
{
    const QStringList lines = crlfLines(readUtf8(tablePath(QStringLiteral("polyphones.txt"))));
    QVERIFY2(lines.size() > 150, qPrintable(QString::number(lines.size())));
    const auto readings = dictionaryReadings();
    const QString inventory = inventoryFromStrokeTable();
    static const QRegularExpression form(
        QStringLiteral("^\\[(.)\\]\\(([^ ()]+(?: [^ ()]+){1,2})\\)\\{([^ {}]+(?: [^ {}]+){1,2})\\}$"));
    QSet<QString> listed;
    for (const QString &line : lines) {
        const auto m = form.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        const QString c = m.captured(1);
        QVERIFY2(!listed.contains(c), qPrintable(c));
        listed.insert(c);
        QVERIFY2(inventory.contains(c), qPrintable(c));
        const QStringList rs = m.captured(2).split(QLatin1Char(' '));
        const QStringList words = m.captured(3).split(QLatin1Char(' '));
        QCOMPARE(words.size(), rs.size());
        for (int i = 0; i < rs.size(); ++i) {
            QVERIFY2(words[i].contains(c), qPrintable(line));
            QVERIFY2(readings[c].contains(toneDigitForm(rs[i])),
                     qPrintable(line + QStringLiteral(": ") + rs[i] + QStringLiteral(" not in the dictionary")));
        }
        QCOMPARE(QSet<QString>(rs.begin(), rs.end()).size(), rs.size());
    }
    // Shown, heard and hinted agree: a line is led by the word 2.txt names its character by.
    const auto first = firstWords();
    for (const QString &line : lines) {
        const auto m = form.match(line);
        QCOMPARE(m.captured(3).section(QLatin1Char(' '), 0, 0), first.value(m.captured(1)));
    }
    // The multi-reading characters a child meets first all have their hint.
    for (const QChar c : QStringLiteral("大中行长重的着得还都和种空"))
        QVERIFY2(listed.contains(c), qPrintable(QString(c)));
}

void DataFilesTest::firstWordIsOneAChildKnows_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("reading"); // of a polyphone, as its line shows it first
    const char *rows[][4] = {
        // once a newspaper's word (书记, 水平), a place (山东, 云南, 天安门), a brand (搜狗) or a unit (平方千米)
        {"书", "书包", ""},
        {"水", "水果", ""},
        {"山", "爬山", ""},
        {"云", "白云", ""},
        {"天", "今天", ""},
        {"门", "大门", ""},
        {"狗", "小狗", ""},
        {"米", "米饭", ""},
        {"果", "水果", ""},
        {"猫", "小猫", ""},
        {"日", "生日", ""},
        {"本", "本子", ""},
        // named by the measure alone, no word chosen by hand: once a grown-up's sense
        // (熊市, 网站, 申请) or another one (要脸, 进行)
        {"熊", "熊猫", ""},
        {"站", "火车站", ""},
        {"脸", "笑脸", ""},
        {"进", "进去", ""},
        {"蜂", "蜜蜂", ""},
        // a word no phrase dictionary lists, taken apart (小猪, not the farmer's 生猪);
        // a brand no source marks (迅雷)
        {"猪", "小猪", ""},
        {"雷", "打雷", ""},
        // polyphones, in the reading their line shows first
        {"大", "大家", "dà"},
        {"长", "长短", "cháng"},
        {"的", "的话", "de"},
        {"得", "觉得", "de"},
        {"差", "差不多", "chà"},
        {"识", "识字", "shí"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]) << QString::fromUtf8(r[2]);
}

void DataFilesTest::firstWordIsOneAChildKnows()
{
    QFETCH(QString, character);
    QFETCH(QString, word);
    QFETCH(QString, reading);
    QCOMPARE(firstWords().value(character), word);
    if (reading.isEmpty())
        return;
    const QString lead = QStringLiteral("[%1](%2 ").arg(character, reading);
    const QStringList lines = crlfLines(readUtf8(tablePath(QStringLiteral("polyphones.txt"))));
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(lead); });
    QVERIFY2(line != lines.end(), qPrintable(lead));
    QVERIFY2(line->contains(QStringLiteral("){") + word + QLatin1Char(' ')), qPrintable(*line));
}

void DataFilesTest::lexiconEntries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("inventoryOnly");
    QTest::addColumn<int>("atLeast");
    // The lengths count UTF-16 units and include both ends. Poem lines are the only entries
    // allowed to use characters outside the inventory.
    QTest::newRow("2.txt") << QStringLiteral("2.txt") << 2 << 4 << true << 35000;
    QTest::newRow("成语.txt") << QStringLiteral("成语.txt") << 4 << 1000 << true << 25000;
    QTest::newRow("古诗.txt") << QStringLiteral("古诗.txt") << 3 << 1000 << false << 4000;
}

void DataFilesTest::lexiconEntries()
{
    QFETCH(QString, file);
    QFETCH(int, minLength);
    QFETCH(int, maxLength);
    QFETCH(bool, inventoryOnly);
    QFETCH(int, atLeast);
    const QString text = readGbk(dataPath(file));
    // Makes sure that the piece dropped by mid(1) below is the empty first line and not an entry.
    // It also fails when the file could not be read, as the text is then null.
    QVERIFY(text.startsWith(QStringLiteral("\r\n")));
    const QStringList entries = crlfLines(text).mid(1);
    QVERIFY2(entries.size() >= atLeast, qPrintable(QString::number(entries.size())));
    const QString inventory = inventoryFromStrokeTable();
    QSet<QString> seen;
    for (const QString &e : entries) {
        QVERIFY2(e.size() >= minLength && e.size() <= maxLength, qPrintable(e));
        QVERIFY2(!e.contains(QLatin1Char(' ')), qPrintable(e));
        QVERIFY2(!seen.contains(e), qPrintable(e));
        seen.insert(e);
        if (inventoryOnly) {
            // Goes by UTF-16 unit, which is enough because the inventory holds BMP characters
            // only: half of a surrogate pair is not in it and fails.
            for (const QChar c : e)
                QVERIFY2(inventory.contains(c), qPrintable(e));
        }
    }
}

void DataFilesTest::idiomRowsByUse_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QStringList>("knownEarly");
    QTest::newRow("一") << QStringLiteral("一") << QStringList{QStringLiteral("一心一意"), QStringLiteral("一模一样")};
    QTest::newRow("心") << QStringLiteral("心") << QStringList{QStringLiteral("小心翼翼"), QStringLiteral("全心全意")};
    QTest::newRow("马") << QStringLiteral("马") << QStringList{QStringLiteral("马到成功"), QStringLiteral("千军万马")};
}

// A character's idiom row is the idioms holding it in file order: the ones the jieba
// dictionary ranks come first, most used first, then the ones it cannot rank.
void DataFilesTest::idiomRowsByUse()
{
    QFETCH(QString, character);
    QFETCH(QStringList, knownEarly);
    const QHash<QString, qint64> frequency = jiebaFrequencies();
    // Without the installed dictionary the test fails rather than being skipped, since every
    // frequency would be 0 and any order would pass.
    QVERIFY2(!frequency.isEmpty(), "needs the jieba dictionary of python3-jieba");
    QStringList row;
    for (const QString &idiom : crlfLines(readGbk(dataPath(QStringLiteral("成语.txt")))).mid(1)) {
        if (idiom.contains(character))
            row.append(idiom);
    }
    QVERIFY(row.size() > 300);
    // Starts at the largest value so that the first idiom passes. Idioms the dictionary lacks
    // count as 0, so one falling sequence covers both parts of the row: 50, 20, 0, 0 passes, while
    // 50, 0, 20 fails at 20.
    qint64 previous = std::numeric_limits<qint64>::max();
    for (const QString &idiom : row) {
        const qint64 f = frequency.value(idiom, 0);
        QVERIFY2(f <= previous, qPrintable(idiom));
        previous = f;
    }
    // Without an unranked idiom at the end, the rule that those come last would not have been
    // tested for this row.
    QVERIFY2(frequency.value(row.last(), 0) == 0, "the row ends with idioms the dictionary cannot rank");
    for (const QString &idiom : knownEarly)
        QVERIFY2(row.indexOf(idiom) >= 0 && row.indexOf(idiom) < 15, qPrintable(idiom));
    // Rare idioms that used to lead the row by their readings are far behind.
    if (character == QStringLiteral("一"))
        QVERIFY(row.indexOf(QStringLiteral("安于一隅")) > 200);
}

void DataFilesTest::helpPageAndFrameImages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("kesu01.gif") << QStringLiteral("kesu01.gif") << 630 << 53;
    QTest::newRow("kesu02.gif") << QStringLiteral("kesu02.gif") << 630 << 148;
}

void DataFilesTest::helpPageAndFrameImages()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray gif = readAll(dataPath(file));
    QVERIFY(gif.startsWith("GIF89a") || gif.startsWith("GIF87a"));
    // A GIF stream ends with the trailer byte 0x3B, a semicolon, so a file cut short is very
    // likely to fail here.
    QVERIFY(gif.endsWith(";"));
    // A GIF stores width and height as 16-bit numbers, low byte first, from byte 6 on: 630 is
    // 0x0276, stored as 76 02, and 0x76 + 0x200 gives 630. The uchar casts matter where char is
    // signed: the 0x94 of height 148 would otherwise turn negative.
    QCOMPARE(uchar(gif[6]) | (uchar(gif[7]) << 8), width);
    QCOMPARE(uchar(gif[8]) | (uchar(gif[9]) << 8), height);

    const QString help = readGbk(dataPath(QStringLiteral("help.htm")));
    QVERIFY(help.contains(QStringLiteral("<meta charset=\"gbk\">")));
    QVERIFY2(help.contains(QStringLiteral("background='") + file + QLatin1Char('\'')),
             "the help page uses the chain page's frame");
    QVERIFY(help.contains(QStringLiteral("查找成语")));
}

QTEST_GUILESS_MAIN(DataFilesTest)
#include "tst_datafiles.moc"
