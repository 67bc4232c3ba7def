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

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString dataPath(const QString &name) { return QStringLiteral(QJ_DATA_DIR "/") + name; }
QString tablePath(const QString &name) { return QStringLiteral(QJ_TABLES_DIR "/") + name; }

// The file's text, or a null string when it is missing or not valid GBK.
QString readGbk(const QString &path)
{
    const QByteArray bytes = readAll(path);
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
    QString text = decoder.decode(bytes);
    if (bytes.isEmpty() || decoder.hasError())
        return {};
    return text;
}

// Lines of a text whose every line ends with CR LF (the last piece after the final
// CR LF is dropped).
QStringList crlfLines(const QString &text)
{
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

QString inventoryFromStrokeTable()
{
    return crlfLines(readUtf8(tablePath(QStringLiteral("strokes.txt")))).join(QString());
}

// Tone-marked syllable -> digit form ("lǜ" -> "lü4", "de" -> "de5").
QString toneDigitForm(QString syllable)
{
    static const QString marked[4] = {QStringLiteral("āōēīūǖ"), QStringLiteral("áóéíúǘ"),
                                      QStringLiteral("ǎǒěǐǔǚ"), QStringLiteral("àòèìùǜ")};
    static const QString plain = QStringLiteral("aoeiuü");
    for (int tone = 0; tone < 4; ++tone) {
        for (int v = 0; v < plain.size(); ++v) {
            if (syllable.contains(marked[tone][v])) {
                syllable.replace(marked[tone][v], plain[v]);
                return syllable + QString::number(tone + 1);
            }
        }
    }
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

const QString kPolyphoneOrder = QStringLiteral(
    "大中行发会分长相数重空度可得过教正单场量落干说角难结调当骨号片解应种和处系亲间倒"
    "曲强服着散假校横差看切委没绿称将提冲劲折背奇藏省露纪脉炮识蒙把阿还卡薄弄划供的模累"
    "塞载丧创鲜轴更纤汗喷宁几杆冠答宿奔给伯与缝迫都扎喝择欠臂淋笼秘畜削帖晕挨哄壳什脏晃"
    "勒胖涨咽骑埋靡禅爪煞堡拓刨仆稍颈啦柏扁坊豁擂粘剥吁稽澄辟遂咧泊刹凿贾悄肖佣吓轧馏翘"
    "尉嚼蔓葛厦绰匙栅咖扒攒泌撇烙苔蹊藉蚌茄拗撮囤曝眯俩吭伺簸缪逮掇娜骠");

// The frequencies of the jieba dictionary (Debian python3-jieba), the source the
// idioms are ordered by: word -> its largest frequency.
QHash<QString, qint64> jiebaFrequencies()
{
    QFile file(QStringLiteral("/usr/lib/python3/dist-packages/jieba/dict.txt"));
    QHash<QString, qint64> frequencies;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return frequencies;
    while (!file.atEnd()) {
        const QStringList parts = QString::fromUtf8(file.readLine()).split(QLatin1Char(' '));
        if (parts.size() >= 2) {
            qint64 &f = frequencies[parts[0]];
            f = std::max(f, parts[1].trimmed().toLongLong());
        }
    }
    return frequencies;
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
    void polyphoneQuotedLines_data();
    void polyphoneQuotedLines();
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
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = gbk ? readGbk(path) : readUtf8(path);
    QVERIFY2(!text.isNull(), "does not decode");

    if (gbk) {
        // GBK proper: every character takes one (ASCII) or two bytes; GB18030's
        // four-byte forms would not be readable by a GBK reader.
        QStringEncoder encoder("GB18030");
        for (const QString &c : characters(text)) {
            const QByteArray b = encoder.encode(c);
            QVERIFY2(b.size() == 1 ? uchar(b[0]) < 0x80 : b.size() == 2,
                     qPrintable(QStringLiteral("not GBK: U+%1").arg(c[0].unicode(), 4, 16)));
        }
    }

    // CR LF only, between lines and, where the readers expect it, after the last.
    QCOMPARE(text.endsWith(QStringLiteral("\r\n")), finalLineBreak);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r'))
            QVERIFY2(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'), "lone CR");
        if (text[i] == QLatin1Char('\n'))
            QVERIFY2(i > 0 && text[i - 1] == QLatin1Char('\r'), "lone LF");
    }

    const QStringList lines = crlfLines(text);
    QCOMPARE(lines.first().isEmpty(), leadingEmptyLine);
    for (qsizetype i = leadingEmptyLine ? 1 : 0; i < lines.size(); ++i)
        QVERIFY2(!lines[i].trimmed().isEmpty() || path.endsWith(QStringLiteral(".htm")),
                 qPrintable(QStringLiteral("empty line %1").arg(i)));
}

void DataFilesTest::strokeLists_data()
{
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    struct Row { int size; const char *first; const char *last; };
    static const Row rows[26] = {
        {2, "一乙", ""}, {24, "丁七乃乜", "厂厶又"}, {61, "万丈三上", "门飞马"},
        {151, "不与丐丑", "且丕世丘丙业丛东丝主乍乎乏"}, {190, "乐仔仕他", "驭鸟龙"},
        {348, "丞丢乒乓", "驯驰齐"}, {531, "两严串丽", "鸡麦龟"}, {676, "丧乖乳事", "鸣黾齿"},
        {754, "临举亭亮", "鸦鸨鸩"}, {733, "乘亳俯俱", "鸲鸳鸵"}, {698, "龛鸶龀乾", "麻黄龚"},
        {639, "亵傅傈傍", "黹鼋鼎"}, {522, "催傺傻像", "鼠龃龄"}, {395, "龅龆僖僚", "麽鼐鼻"},
        {310, "龇龈僵僻", "鹤麾黎"}, {258, "齑龉龊儒", "黉黔默"}, {172, "鼽儡嚅嚎", "鼢鼾龋"},
        {71, "龌龠冁嚣", "鳐鹭鹰"}, {79, "黝黟黠鼬", "鹱麒麓"}, {41, "麴黢黼鼗", "鳜鳝鳞"},
        {26, "鳟黥黧黩", "霹颦髓"}, {15, "鳢麝黯鼙", "躐躔镶"}, {14, "霾饔饕髑", "趱躜颧"},
        {12, "鬟鼷鼹齄", "襻躞鑫"}, {6, "鬣馕囔戆", "戆攮纛"}, {2, "蠼爨", ""},
    };
    for (int k = 0; k < 26; ++k)
        QTest::addRow("%d strokes", k + 1) << k + 1 << rows[k].size
                                           << QString::fromUtf8(rows[k].first)
                                           << QString::fromUtf8(rows[k].last);
}

void DataFilesTest::strokeLists()
{
    QFETCH(int, strokes);
    QFETCH(int, size);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const QStringList lists = crlfLines(readUtf8(tablePath(QStringLiteral("strokes.txt"))));
    QCOMPARE(lists.size(), 26);
    const QString list = lists[strokes - 1];
    QCOMPARE(list.size(), size);
    QVERIFY2(list.startsWith(first), qPrintable(list.left(8)));
    QVERIFY2(list.endsWith(last), qPrintable(list.right(8)));
}

void DataFilesTest::inventoryIsTheStrokeTable()
{
    const QString inventory = inventoryFromStrokeTable();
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
    qint64 previous = -1;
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
    QCOMPARE(seen.size(), 6730);
    // Everyday characters belong to the first tier (numbers 6000 to 6729).
    for (const QString &c : {QStringLiteral("的"), QStringLiteral("一"), QStringLiteral("我"),
                             QStringLiteral("水"), QStringLiteral("学")})
        QVERIFY2(lines.indexOf(QRegularExpression(c + QStringLiteral("\\|\\d+"))) >= 6000, qPrintable(c));
}

void DataFilesTest::dictionaryLines()
{
    const QStringList lines = crlfLines(readUtf8(tablePath(QStringLiteral("pinyin.txt"))));
    QVERIFY2(lines.size() > 25000 && lines.size() < 28000, qPrintable(QString::number(lines.size())));
    static const QRegularExpression form(QStringLiteral("^. [a-uw-zü]*[aoeiuü][a-uw-zü]*[1-5]$"));
    for (const QString &line : lines)
        QVERIFY2(form.match(line).hasMatch(), qPrintable(line));

    // A character's lines stand together: the program only ever finds the first one.
    QSet<QString> finished;
    QString current;
    for (const QString &line : lines) {
        const QString c = line.left(1);
        if (c != current) {
            QVERIFY2(!finished.contains(c), qPrintable(c));
            finished.insert(current);
            current = c;
        }
    }

    const auto readings = dictionaryReadings();
    QVERIFY(readings.size() > 20000);
    for (const QString &c : characters(inventoryFromStrokeTable())) {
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
    const char *rows[][2] = {
        {"中", "zhong1"}, {"我", "wo3"}, {"学", "xue2"}, {"贵", "gui4"}, {"水", "shui3"},
        {"九", "jiu3"}, {"六", "liu4"}, {"绿", "lü4"}, {"女", "nü3"}, {"略", "lüe4"},
        {"的", "de5"}, {"长", "chang2"}, {"行", "xing2"}, {"了", "le5"}, {"和", "he2"},
        {"大", "da4"}, {"着", "zhe5"}, {"著", "zhu4"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
}

void DataFilesTest::firstReadings()
{
    QFETCH(QString, character);
    QFETCH(QString, reading);
    const auto readings = dictionaryReadings();
    QVERIFY(readings.contains(character));
    QCOMPARE(readings[character].first(), reading);
    if (character == QStringLiteral("大"))
        QCOMPARE(readings[character].size(), 3);
}

void DataFilesTest::polyphoneTable()
{
    const QStringList lines = crlfLines(readUtf8(tablePath(QStringLiteral("polyphones.txt"))));
    QCOMPARE(lines.size(), 196);
    const auto readings = dictionaryReadings();
    const QString inventory = inventoryFromStrokeTable();
    static const QRegularExpression form(QStringLiteral("^\\[(.)\\]\\(([^ ()]+(?: [^ ()]+){1,2})\\)\\{([^ {}]+(?: [^ {}]+){1,2})\\}$"));
    int three = 0;
    QString order;
    for (const QString &line : lines) {
        const auto m = form.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        const QString c = m.captured(1);
        order += c;
        QVERIFY2(inventory.contains(c), qPrintable(c));
        const QStringList rs = m.captured(2).split(QLatin1Char(' '));
        const QStringList words = m.captured(3).split(QLatin1Char(' '));
        QCOMPARE(words.size(), rs.size());
        three += rs.size() == 3;
        for (int i = 0; i < rs.size(); ++i) {
            QVERIFY2(words[i].contains(c), qPrintable(line));
            QVERIFY2(readings[c].contains(toneDigitForm(rs[i])),
                     qPrintable(line + QStringLiteral(": ") + rs[i] + QStringLiteral(" not in the dictionary")));
        }
        QCOMPARE(QSet<QString>(rs.begin(), rs.end()).size(), rs.size());
    }
    QCOMPARE(order, kPolyphoneOrder);
    QCOMPARE(three, 11);
}

void DataFilesTest::polyphoneQuotedLines_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    const char *rows[] = {
        "[大](dà dài){如临大敌 大夫}",
        "[长](cháng zhǎng){来日方长 长辈}",
        "[着](zhe zhuó zháo){好着呢 着装 着火}",
        "[差](chā chà chāi){落差 成绩差 差遣}",
        "[折](shé zhé zhē){折本生意 折戟沉沙 折腾}",
        "[蒙](méng mēng měng){蒙面 蒙骗 蒙古族}",
        "[薄](bó báo bò){尖嘴薄舌 略备薄酒 薄荷}",
        "[的](de dí dì){美丽的 的确 众矢之的}",
        "[累](léi lěi lèi){果实累累 日积月累 劳累}",
        "[塞](sài sāi sè){要塞 堵塞漏洞 茅塞顿开}",
        "[宿](xiù sù xiǔ){星宿 安排食宿 住两宿}",
        "[帖](tiē tiě tiè){俯首帖耳 请帖 碑帖}",
        "[咽](yān yàn yè){咽喉 狼吞虎咽 哽咽}",
    };
    for (const char *r : rows) {
        const QString line = QString::fromUtf8(r);
        QTest::newRow(r) << int(kPolyphoneOrder.indexOf(line.mid(1, 1))) << line;
    }
}

void DataFilesTest::polyphoneQuotedLines()
{
    QFETCH(int, index);
    QFETCH(QString, line);
    const QStringList lines = crlfLines(readUtf8(tablePath(QStringLiteral("polyphones.txt"))));
    QCOMPARE(lines.size(), 196);
    QCOMPARE(lines[index], line);
}

void DataFilesTest::lexiconEntries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("inventoryOnly");
    QTest::addColumn<int>("atLeast");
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
    QVERIFY2(!frequency.isEmpty(), "needs the jieba dictionary of python3-jieba");
    QStringList row;
    for (const QString &idiom : crlfLines(readGbk(dataPath(QStringLiteral("成语.txt")))).mid(1)) {
        if (idiom.contains(character))
            row.append(idiom);
    }
    QVERIFY(row.size() > 300);
    qint64 previous = std::numeric_limits<qint64>::max();
    for (const QString &idiom : row) {
        const qint64 f = frequency.value(idiom, 0);
        QVERIFY2(f <= previous, qPrintable(idiom));
        previous = f;
    }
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
    QVERIFY(gif.endsWith(";"));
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
