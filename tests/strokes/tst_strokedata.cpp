// The stroke data file: the shipped file read character by character, its records,
// and files that are missing or damaged, which give "no data" and never a crash.
#include "strokedatafile.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Reads stroke data files through StrokeDataFile and compares the answers with known strokes: the
// shipped file for real characters, and files put together here for the ways a file can be broken.
// dataFile() lays out header, index and records in memory, a test writes the bytes into a
// temporary folder, and a StrokeDataFile opened on that path is asked for characters and for its
// status. Damage to the header or index, or a file too short for its index, shows before any
// look-up; damaged content of a record shows once that character is loaded, so the status is read
// both before and after the look-ups.
Q_DECLARE_METATYPE(StrokeDataFile::Status::Problem)

namespace {

struct Entry
{
    // A whole code point rather than a UTF-16 unit, so that characters beyond U+FFFF have an entry
    // of the same size as the others.
    char32_t code;
    QByteArray record; // as stored, compressed
};

// A stroke data file of the given records, laid out as the data tool writes it;
// countOverride replaces the count in the header.
QByteArray dataFile(const QList<Entry> &entries, qint64 countOverride = -1)
{
    // Eight bytes of tag, to which the four-byte count is added below, make a header of 12 bytes.
    QByteArray header("QJSTRK01");
    const auto u32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    // Any count from 0 up replaces the true one, while the index and records still follow the
    // entries given; this is how a header can promise more than the file holds.
    header += u32(countOverride >= 0 ? quint32(countOverride) : quint32(entries.size()));
    QByteArray index;
    QByteArray records;
    // Offsets count from the start of the file, so the size of the whole index must be known
    // before its first entry is written. One entry puts the first record at 12 + 12 = 24, two
    // entries at 12 + 24 = 36.
    quint32 offset = quint32(header.size() + 12 * entries.size());
    for (const Entry &entry : entries) {
        // Must run before the record is appended: records.size() is then the total length of the
        // earlier records, which is where this one starts. Entries keep the order they are given
        // in, and the callers list them by ascending code point.
        index += u32(entry.code) + u32(offset + quint32(records.size())) + u32(quint32(entry.record.size()));
        records += entry.record;
    }
    return header + index + records;
}

// The stored form of one stroke: outline, a bar, then the centre line as x,y pairs. The outline is
// a box from (100, 500) to (900, 540) and the centre line runs through its middle at y = 520. A
// record of several strokes has one such line for each, parted by newlines.
const QByteArray Yi = qCompress(QByteArray("m100 500l800 0l0 40l-800 0z|120,520 900,520"));

// Returns the path of the written file, or an empty string if it could not be opened or fully
// written. The failure goes back to the caller because QVERIFY leaves its function without a value
// and so cannot be used here. The file is closed, and its bytes flushed, when the local QFile goes
// out of scope.
QString writtenFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    QFile file(dir.filePath(StrokeDataFile::fileName()));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", so the two names must change together.
class TestStrokeData : public QObject
{
    Q_OBJECT
private slots:
    void readsShippedCharacters()
    {
        StrokeDataFile data(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
        QVERIFY(data.isAvailable());
        // The exact size of the shipped file; a file with more or fewer characters needs new
        // numbers here.
        QCOMPARE(data.characterCount(), 6729);
        // A QString counts UTF-16 units. The same number as above means that each shipped
        // character is a single unit, which the grader test relies on when it cuts characters out
        // of this string by position.
        QCOMPARE(data.characters().size(), 6729);

        const auto wo = data.load(QStringLiteral("我"));
        QVERIFY(wo);
        QCOMPARE(wo->character, QStringLiteral("我"));
        QCOMPARE(wo->strokes.size(), 7);
        // What the rest of the program may expect of a stroke: a closed outline and a centre line
        // with at least a start and an end.
        for (const Stroke &stroke : wo->strokes) {
            QCOMPARE(stroke.outline.front().kind, PathCommand::MoveTo);
            QCOMPARE(stroke.outline.back().kind, PathCommand::Close);
            QVERIFY(stroke.median.size() >= 2);
        }
        // y points down: 一 lies across the middle and is written left to right.
        const auto yi = data.load(QStringLiteral("一"));
        QVERIFY(yi);
        const Polyline median = yi->strokes.front().median;
        QVERIFY(median.front().x() < 200 && median.back().x() > 800);
        QVERIFY(median.front().y() > 400 && median.front().y() < 600);
        // The outline as the source gives it, with y turned downwards.
        const char *source = "M 518 382 Q 572 385 623 389 Q 758 399 900 383 Q 928 379 935 390 Q 944 405 930 419 "
                             "Q 896 452 845 475 Q 829 482 798 473 Q 723 460 480 434 Q 180 409 137 408 Q 130 408 "
                             "124 408 Q 108 408 106 395 Q 105 380 127 363 Q 146 348 183 334 Q 195 330 216 338 Q 232 "
                             "344 306 354 Q 400 373 518 382 Z";
        Outline expected = parseSvgPath(QString::fromLatin1(source)).outline;
        // Control points are turned along with end points, since the loop covers all points of a
        // command. The first point (518, 382) becomes (518, 518).
        for (PathCommand &command : expected)
            for (QPointF &p : command.points)
                p.setY(900 - p.y());
        QCOMPARE(yi->strokes.front().outline, expected);
        // 丿 of 八 goes down to the left.
        const Polyline pie = data.load(QStringLiteral("八"))->strokes.front().median;
        QVERIFY(pie.back().y() > pie.front().y() && pie.back().x() < pie.front().x());
    }

    void lacksWhatIsNotOneKnownCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("inventory character without data") << QStringLiteral("弢");
        QTest::newRow("Latin letter") << QStringLiteral("A");
        QTest::newRow("two characters") << QStringLiteral("我们");
        QTest::newRow("empty") << QString();
        // One character, but stored as a surrogate pair, so its length of 2 equals that of the
        // two-character row; length alone cannot tell them apart.
        QTest::newRow("beyond the last code point") << QString::fromUcs4(U"\U0002A700", 1);
    }

    void lacksWhatIsNotOneKnownCharacter()
    {
        QFETCH(QString, text);
        StrokeDataFile data(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
        QVERIFY(!data.load(text));
    }

    void damagedFilesGiveNoData_data()
    {
        // "available" says whether header and index can be used. It may be true although the one
        // record is damaged; the look-up must fail either way.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("available");

        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("another file") << QByteArray("PK\x03\x04 not stroke data at all") << false;
        // A count of 1000 calls for 12 + 12 * 1000 = 12012 bytes before the first record, far more
        // than the file has.
        QTest::newRow("index longer than the file") << dataFile({{U'一', Yi}}, 1000) << false;
        QByteArray cut = dataFile({{U'一', Yi}});
        // Takes the bytes off the end of the only record; header and index stay whole, so the file
        // still counts as available.
        cut.chop(5);
        QTest::newRow("record cut short") << cut << true;
        // The text itself is well formed, which leaves the missing compression as the one reason
        // to refuse it.
        QTest::newRow("record not compressed") << dataFile({{U'一', "m0 0l1 1z|0,0 1,1"}}) << true;
        // From here on the records unpack properly and it is their content that is refused: an
        // arc, which the outline reader does not know, then centre lines that are absent, too
        // short or uneven, then no stroke at all.
        QTest::newRow("record with a bad outline") << dataFile({{U'一', qCompress("m0 0 A 1 1|0,0 1,1")}}) << true;
        QTest::newRow("record without centre line") << dataFile({{U'一', qCompress("m0 0l1 1z")}}) << true;
        QTest::newRow("centre line of one point") << dataFile({{U'一', qCompress("m0 0l1 1z|5,5")}}) << true;
        QTest::newRow("centre line with a lone number") << dataFile({{U'一', qCompress("m0 0l1 1z|5,5 6")}}) << true;
        QTest::newRow("empty record") << dataFile({{U'一', qCompress("")}}) << true;
    }

    void damagedFilesGiveNoData()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, available);
        QTemporaryDir dir;
        QFile file(dir.filePath(StrokeDataFile::fileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The bytes must be on disk before StrokeDataFile opens the same path.
        file.close();

        StrokeDataFile data(file.fileName());
        QCOMPARE(data.isAvailable(), available);
        QVERIFY(!data.load(QStringLiteral("一")));
    }

    void findsEveryCharacterOfASmallFile()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(StrokeDataFile::fileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two strokes in one record, parted by the newline.
        const QByteArray er = qCompress("m0 0l9 0z|0,300 900,300\nm0 0l9 0z|0,700 1000,700");
        file.write(dataFile({{U'一', Yi}, {U'二', er}, {U'\U00020000', Yi}}));
        file.close();

        StrokeDataFile data(file.fileName());
        QCOMPARE(data.characters(), QStringLiteral("一二") + QString::fromUcs4(U"\U00020000", 1));
        QCOMPARE(data.load(QStringLiteral("一"))->strokes.size(), 1);
        QCOMPARE(data.load(QStringLiteral("二"))->medians(),
                 (QList<Polyline>{{{0, 300}, {900, 300}}, {{0, 700}, {1000, 700}}}));
        QVERIFY(data.load(QString::fromUcs4(U"\U00020000", 1)));
        // 三 is U+4E09 and lies between 一 (U+4E00) and 二 (U+4E8C), so the search ends between two
        // entries instead of beyond either end of the index.
        QVERIFY(!data.load(QStringLiteral("三")));
    }

    void statusSaysWhatIsWrong_data()
    {
        using Problem = StrokeDataFile::Status::Problem;
        QTest::addColumn<QByteArray>("bytes"); // none: no file at all
        QTest::addColumn<Problem>("problem"); // once every character was looked up
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<Problem>("before"); // before any look-up
        // 一 丁 七: U+4E00, U+4E01, U+4E03, in the index's order.

        const QByteArray er = qCompress("m0 0l9 0z|0,300 900,300");
        QTest::newRow("sound") << dataFile({{U'一', Yi}, {U'丁', er}}) << Problem::None << QString() << Problem::None;
        // A null array means that no file is written. The next row's QByteArray("") is empty but
        // not null and gives a file of zero bytes.
        QTest::newRow("missing") << QByteArray() << Problem::Missing << QString() << Problem::Missing;
        QTest::newRow("empty") << QByteArray("") << Problem::Truncated << QString() << Problem::Truncated;
        // Six of the tag's eight bytes: a file that agrees with the tag as far as it goes is
        // truncated, while one with other bytes, as in the next row, is not stroke data.
        QTest::newRow("cut inside the header")
            << QByteArray("QJSTRK") << Problem::Truncated << QString() << Problem::Truncated;
        QTest::newRow("another file") << QByteArray("PK\x03\x04 not stroke data at all") << Problem::NotStrokeData
                                      << QString() << Problem::NotStrokeData;
        // Two entries need 12 + 24 = 36 bytes of header and index; 30 bytes end inside the second
        // entry.
        QTest::newRow("cut inside the index")
            << dataFile({{U'一', Yi}, {U'丁', er}}).left(30) << Problem::Truncated << QString() << Problem::Truncated;
        // The index says so before any look-up.
        QByteArray cut = dataFile({{U'一', Yi}, {U'丁', er}, {U'七', er}});
        // Removes the whole record of 七 and the last three bytes of 丁's, so both are unreadable
        // and 一 is still whole.
        cut.chop(er.size() + 3);
        QTest::newRow("cut inside the records")
            << cut << Problem::Truncated << QStringLiteral("丁七") << Problem::Truncated;
        // A damaged record shows once it was met.
        QTest::newRow("one record damaged") << dataFile({{U'一', Yi}, {U'丁', "not compressed"}, {U'七', er}})
                                            << Problem::BadRecords << QStringLiteral("丁") << Problem::None;
        QTest::newRow("one record without strokes") << dataFile({{U'一', qCompress("")}, {U'丁', er}})
                                                    << Problem::BadRecords << QStringLiteral("一") << Problem::None;
    }

    void statusSaysWhatIsWrong()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(StrokeDataFile::Status::Problem, problem);
        QFETCH(QString, unreadable);
        QFETCH(StrokeDataFile::Status::Problem, before);
        QTemporaryDir dir;
        const QString path = bytes.isNull() ? dir.filePath(StrokeDataFile::fileName()) : writtenFile(dir, bytes);
        QVERIFY(!path.isEmpty());

        StrokeDataFile data(path);
        QCOMPARE(data.path(), path);
        // Must come before the loop, since a look-up can change the status.
        QCOMPARE(data.status().problem, before);
        // The learner clicks every character, twice: the readable ones are served
        // all the same, and no character is counted twice.
        for (int round = 0; round < 2; ++round) {
            for (const QString &character : {QStringLiteral("一"), QStringLiteral("丁"), QStringLiteral("七")}) {
                // Characters that the file does not list are passed over: a failed look-up of
                // those would say nothing about a damaged record.
                if (data.characters().contains(character))
                    QVERIFY2(bool(data.load(character)) == !unreadable.contains(character), qPrintable(character));
            }
        }
        QCOMPARE(data.status().problem, problem);
        // Compares the text exactly, so a character noted again in the second round would show as
        // a repeat.
        QCOMPARE(data.status().unreadable, unreadable);
    }

    void theShippedFileIsSound()
    {
        StrokeDataFile data(QStringLiteral(QJ_DATA_DIR "/strokes.dat"));
        // Asked without any look-up, so this covers header, index and file length. The records
        // themselves are decoded in the grader test, which loads every listed character.
        QCOMPARE(data.status().problem, StrokeDataFile::Status::Problem::None);
        QCOMPARE(data.status().unreadable, QString());
    }

    void missingFileGivesNoData()
    {
        StrokeDataFile data(QStringLiteral(QJ_TEST_DATA_DIR "/no such folder/strokes.dat"));
        QVERIFY(!data.isAvailable());
        QCOMPARE(data.characterCount(), 0);
        QVERIFY(!data.load(QStringLiteral("我")));
    }
};

QTEST_GUILESS_MAIN(TestStrokeData)
#include "tst_strokedata.moc"
