/*
 * Checks the shipped voice.dat through RecordedVoice: which readings have a clip, how loud the
 * clips are, and that damaged data is refused as a whole. One RecordedVoice is loaded with the
 * test object and shared by the cases; initTestCase() makes sure it is usable, since QtTest skips
 * the other cases when that function fails. Coverage is measured against the built-in pinyin table
 * and the character inventory. For the damage cases the real file is read as bytes, altered at
 * chosen offsets and loaded again from a temporary directory.
 */
#include "appdir.h"
#include "characterinventory.h"
#include "imaadpcm.h"
#include "pinyindictionary.h"
#include "recordedvoice.h"
#include "spokenpart.h"

#include <QtTest>

#include <cmath>

namespace {
const QString ShippedFile = QStringLiteral(QJ_DATA_DIR "/voice.dat");
// The loudness of the synthetic voice's sounding part, which every clip was brought
// to; the neutral tone is lighter.
constexpr double TargetLevelDb = -19.0;
constexpr double NeutralLevelDb = -23.0;

// dB full scale over the 10 ms frames within 25 dB of the loudest: the sounding part.
double activeLevel(const QVector<qint16> &samples, int rate)
{
    // At 22050 Hz a frame is 220 samples; a shorter rest at the end is left out.
    const int frame = rate / 100;
    QList<double> powers;
    for (qsizetype start = 0; start + frame <= samples.size(); start += frame) {
        double sum = 0;
        for (int i = 0; i < frame; ++i)
            sum += std::pow(samples[start + i] / 32768.0, 2);
        // Mean power relative to full scale: samples of 16384 throughout give 0.25, about -6 dB.
        powers.append(sum / frame);
    }
    // Reads through the iterator, so samples must hold at least one whole frame.
    const double loudest = *std::max_element(powers.cbegin(), powers.cend());
    double sum = 0;
    int count = 0;
    for (double p : powers) {
        // In power, 25 dB is a factor of 10^-2.5, about 0.003. Quieter frames, such as the fades,
        // would pull the mean down. The loudest frame passes its own test, so count is at least 1.
        if (p >= loudest * std::pow(10.0, -2.5)) {
            sum += p;
            ++count;
        }
    }
    return 10 * std::log10(sum / count);
}

// Every reading of the built-in pinyin table, first readings first.
QStringList readingsOf(const PinyinDictionary &dictionary)
{
    QStringList readings;
    // section() takes everything after the first space, which is the reading; what stands before
    // it is dropped.
    for (const QString &line : dictionary.pinyin().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        readings.append(line.section(u' ', 1));
    // Keeps the first occurrence of each reading, so the order of the table is preserved.
    readings.removeDuplicates();
    return readings;
}

QByteArray shippedBytes()
{
    QFile file(ShippedFile);
    // An unreadable file gives an empty array, which the size check in
    // aDamagedFileIsNoVoice_data() catches.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putU32(QByteArray &bytes, qsizetype at, quint32 value)
{
    // Overwrites four bytes in place, so at + 4 must not pass the end. The non-const data()
    // detaches first, which lets a copy be changed without touching the array it was copied from.
    qToLittleEndian(value, bytes.data() + at);
}
} // namespace

class TestRecordedVoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!voice.isEmpty(), "data/voice.dat is missing or damaged");
        QCOMPARE(voice.sampleRate(), 22050);
    }

    // Over the whole pinyin table: which readings are heard recorded.
    void coverageOfThePinyinTable()
    {
        const PinyinDictionary dictionary = PinyinDictionary::builtIn();
        const QStringList readings = readingsOf(dictionary);
        const auto recorded =
            std::count_if(readings.cbegin(), readings.cend(), [this](const QString &r) { return voice.contains(r); });
        const CharacterInventory inventory = CharacterInventory::load(AppDir(QStringLiteral(QJ_DATA_DIR)));
        int mostUsed = 0, all = 0, characters = 0;
        for (int number = 0; number < CharacterInventory::CharacterCount; ++number) {
            // Characters without a syllable are left out of the total, so they do not count
            // against all. One among the last 3000 does lower mostUsed, which is measured against
            // a fixed 3000.
            const QString shown = dictionary.syllableOf(inventory.character(number));
            if (shown.isEmpty())
                continue;
            ++characters;
            if (voice.contains(shown)) {
                ++all;
                mostUsed += number >= CharacterInventory::CharacterCount - 3000; // the last lines are the most used
            }
        }
        // Printed before the checks, so that the figures are in the log when one of them fails.
        qInfo("recorded: %lld of %lld readings of the pinyin table; the shown reading of %d of the 3000 most "
              "used characters, of %d of all %d",
              qint64(recorded), qint64(readings.size()), mostUsed, all, characters);
        QVERIFY(mostUsed >= 0.98 * 3000);
        QVERIFY(all >= 0.97 * characters);
        // Every tone of a syllable of the table, for the tone changes and the neutral
        // tone, and every tone of the few a tone change needs that neither voice has.
        QSet<QString> syllables;
        // Dropping the tone digit turns da4 into da, leaving one entry for all tones of a
        // syllable.
        for (const QString &reading : readings)
            syllables.insert(reading.chopped(1));
        for (const char *reading : {"suo2", "zong2", "guan2", "xiao2", "ni2", "xi5", "de5", "ge5", "yi2", "bu2"})
            QVERIFY2(voice.contains(QString::fromUtf8(reading)), reading);
        int fromVoice3 = 0;
        for (int i = 0; i < voice.count(); ++i) {
            // A reading such as jie5h first loses the suffix and then its tone digit, which leaves
            // jie for the lookup.
            QString reading = voice.readingAt(i);
            if (reading.endsWith(NeutralAfterThirdSuffix))
                reading.chop(1);
            QVERIFY2(syllables.contains(reading.chopped(1)), qPrintable(voice.readingAt(i)));
            QVERIFY(voice.performerAt(i) == 5 || voice.performerAt(i) == 3);
            fromVoice3 += voice.performerAt(i) == 3;
        }
        // Voice 3 only fills in where voice 5 has no tone of the syllable that can be used.
        QVERIFY(fromVoice3 > 0 && fromVoice3 < voice.count() / 10);
    }

    void trickyReadingsAreFound_data()
    {
        QTest::addColumn<QString>("reading");
        // Spellings that are easy to lose: ü after l and n, the plain u written for it after j, q,
        // x and y, syllables of a single vowel, and neutral tones. The literals are UTF-8, so lü3
        // has to go through fromUtf8().
        for (const char *reading : {"lü3",  "nü3",  "lüe4", "nüe4", "ju4", "que4",  "xuan3", "yun2", "xiong2", "jiong3",
                                    "zhi1", "chi1", "shi4", "ri4",  "zi4", "ci2",   "si1",   "er2",  "er4",    "de5",
                                    "le5",  "ne5",  "zhe5", "yi1",  "wu3", "yong3", "wei4",  "a1",   "o2",     "e4"})
            QTest::newRow(reading) << QString::fromUtf8(reading);
    }
    void trickyReadingsAreFound()
    {
        QFETCH(QString, reading);
        QVERIFY(voice.contains(reading));
    }

    void unknownReadingsAreNotFound()
    {
        // Nothing at all, no tone, a tone past 5, syllables that do not exist, and a stray last
        // letter. The lookup has to match the whole reading: ma5x must not be found by way of ma5.
        for (const char *reading : {"", "da", "da6", "xyz4", "zhuangg4", "ma5x"})
            QVERIFY2(!voice.contains(QString::fromUtf8(reading)), reading);
        QVERIFY(voice.samples(QStringLiteral("da6")).isEmpty());
    }

    // The decoder and the generator agree: every clip decodes to the normalised
    // loudness and starts and ends faded.
    void everyClipIsAtTheSynthesticVoicesLoudness()
    {
        // Offenders are collected rather than checked one by one, so a single run names every clip
        // that is off.
        QStringList wrong;
        for (int i = 0; i < voice.count(); ++i) {
            const QVector<qint16> samples = voice.samples(voice.readingAt(i));
            const double level = activeLevel(samples, voice.sampleRate());
            const QString reading = voice.readingAt(i);
            // Both neutral forms count, the plain one such as jie5 and the one with the suffix,
            // jie5h.
            const bool neutral = reading.endsWith(u'5') || reading.endsWith(QString(u'5') + NeutralAfterThirdSuffix);
            const double target = neutral ? NeutralLevelDb : TargetLevelDb;
            // A clip needs a tenth of a second, 2205 samples, a level within 1 dB of its target,
            // and ends within 200 of zero, since a larger jump could be heard as a click. A
            // neutral clip at -23.6 dB passes, one at -24.2 dB does not.
            if (samples.size() < voice.sampleRate() / 10 || std::abs(level - target) > 1.0
                || std::abs(samples.first()) > 200 || std::abs(samples.last()) > 200)
                wrong.append(QStringLiteral("%1 %2 dB").arg(voice.readingAt(i)).arg(level, 0, 'f', 1));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u',')));
    }

    void decodesImaAdpcm()
    {
        // Codes 7 then 0 from silence: +11 (step 7, all three bits), then +2 at step 16.
        const uchar data[] = {0x07, 0x08};
        // The low half of each byte comes first, and a count of 3 leaves the last high half
        // unused. The third code, 8, is a bare sign bit: the step is now 14, an eighth of it is 1,
        // and 13 becomes 12.
        QCOMPARE(decodeImaAdpcm(data, 3), (QVector<qint16>{11, 13, 12}));
    }

    void aDamagedFileIsNoVoice_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = shippedBytes();
        // The rows below write to fixed offsets and cut 100 bytes off, which needs a file that was
        // really read.
        QVERIFY(good.size() > 1000);
        QByteArray wrongMagic = good;
        wrongMagic[0] = 'X';
        QByteArray clipOutside = good;
        // Changes a number in the first index entry, which starts after the 16 byte header, to the
        // file's own size, so the clip can no longer lie within the file.
        putU32(clipOutside, 16 + 8, quint32(good.size()));
        QByteArray countTooLarge = good;
        // With 16 bytes an entry this count needs exactly 2^32 bytes, which would wrap to 0 in 32
        // bit arithmetic and slip past a size check done that way.
        putU32(countTooLarge, 12, 0x10000000);
        QByteArray unsorted = good;
        // Exchanges the first two bytes of the first two entries and nothing else, so order is the
        // one thing wrong.
        std::swap(unsorted.data()[16], unsorted.data()[16 + 16]);
        std::swap(unsorted.data()[17], unsorted.data()[16 + 17]);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << good.left(good.size() - 100);
        // The count in the header still promises entries that do not follow.
        QTest::newRow("header only") << good.left(16);
        QTest::newRow("wrong magic") << wrongMagic;
        QTest::newRow("clip outside") << clipOutside;
        QTest::newRow("count too large") << countTooLarge;
        QTest::newRow("keys out of order") << unsorted;
    }
    void aDamagedFileIsNoVoice()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(RecordedVoice::FileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Flushes the bytes to disk before RecordedVoice opens the same path.
        file.close();
        const RecordedVoice damaged(path);
        QVERIFY(damaged.isEmpty());
        QVERIFY(!damaged.contains(QStringLiteral("da4")));
    }

    void aMissingFileIsNoVoice()
    {
        QVERIFY(RecordedVoice(QStringLiteral("/nonexistent/voice.dat")).isEmpty());
        QVERIFY(RecordedVoice().isEmpty());
    }

private:
    const RecordedVoice voice{ShippedFile};
};

QTEST_GUILESS_MAIN(TestRecordedVoice)
#include "tst_recordedvoice.moc"
