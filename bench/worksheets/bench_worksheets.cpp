// A worksheet from the characters to the PDF's bytes, as the textbook dialog makes
// it: the pinyin dictionary and the word list read, the entries read and given
// hints, the stroke data read (the file mapped once, as the dialog keeps it), the
// pages laid out and drawn by Qt's PDF writer.
#include "appdir.h"
#include "characterinventory.h"
#include "dictationsheet.h"
#include "lexicon.h"
#include "pinyindictionary.h"
#include "practicesheet.h"
#include "sheetpainter.h"
#include "strokedatafile.h"

#include <QtTest>

namespace {
const AppDir Data(QStringLiteral(QJ_DATA_DIR));

// The most used characters, first tier first.
QStringList mostUsed(int count)
{
    const CharacterInventory inventory = CharacterInventory::load(Data);
    QStringList texts;
    for (int n = CharacterInventory::TopNumber; texts.size() < count; --n)
        texts.append(inventory.character(n));
    return texts;
}

WorksheetSource sourceOf(const QStringList &texts)
{
    return WorksheetSource::make(QStringLiteral("常用字"), texts, PinyinDictionary::builtIn(),
                                 Data.readTextFile(Lexicon::WordsFile));
}
} // namespace

class BenchWorksheets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(m_strokes.isAvailable(), "needs data/strokes.dat"); }

    void practiceSheet100()
    {
        const QStringList texts = mostUsed(100);
        QByteArray pdf;
        QBENCHMARK
        {
            const WorksheetSource source = sourceOf(texts);
            pdf = SheetPainter::pdf(
                PracticeSheet::layOut(source.title, PracticeSheet::characters(source, m_strokes), PaperSize::A4));
        }
        qInfo("100-character practice sheet: %lld bytes", qint64(pdf.size()));
    }

    void dictationSheet30()
    {
        const QStringList texts = mostUsed(30);
        QByteArray pdf;
        QBENCHMARK
        {
            pdf = SheetPainter::pdf(DictationSheet::layOut(sourceOf(texts), PaperSize::A4));
        }
        qInfo("30-character dictation sheet: %lld bytes", qint64(pdf.size()));
    }

private:
    StrokeDataFile m_strokes{QStringLiteral(QJ_DATA_DIR "/strokes.dat")};
};

QTEST_MAIN(BenchWorksheets)
#include "bench_worksheets.moc"
