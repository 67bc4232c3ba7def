// Writes sample worksheets to look at: both kinds on A4 and on Letter, from the
// most used characters and a lesson with words.
//     worksheets_showcase <folder>
#include "appdir.h"
#include "atomicfile.h"
#include "characterinventory.h"
#include "dictationsheet.h"
#include "lexicon.h"
#include "pinyindictionary.h"
#include "practicesheet.h"
#include "sheetpainter.h"
#include "strokedatafile.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Returns 2 without writing when no folder is given, and 0 once the loops have run. With two
// sources, two papers and two kinds of sheet, one run writes eight files.
int main(int argc, char **argv)
{
    // Qt's fonts and text drawing need a QGuiApplication, so it must exist before the first sheet
    // is laid out, though no window opens.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: worksheets_showcase <folder>\n");
        return 2;
    }
    // The argument arrives in the system's 8-bit encoding. QDir only names the folder and does not
    // create it.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const AppDir data(QStringLiteral(QJ_DATA_DIR));
    const CharacterInventory inventory = CharacterInventory::load(data);
    const PinyinDictionary dictionary = PinyinDictionary::builtIn();
    const QString words = data.readTextFile(Lexicon::WordsFile);
    StrokeDataFile strokes(data.filePath(StrokeDataFile::fileName()));

    QStringList common;
    // Counts down from the most used character. From 6729 the hundredth is 6729 - 99 = 6630, the
    // range written into the title below, so a change of count needs a new title.
    for (int n = CharacterInventory::TopNumber; common.size() < 100; --n)
        common.append(inventory.character(n));
    const WorksheetSource range =
        WorksheetSource::make(QStringLiteral("第6729号到第6630号字"), common, dictionary, words);
    // Mixes single characters, two-character words and a twelve-character phrase, so that the
    // layouts meet entries of very different lengths. The words of the lesson follow as one text
    // parted by spaces.
    const WorksheetSource lesson =
        WorksheetSource::make(QStringLiteral("人教版 小学2年级上 小蝌蚪找妈妈"),
                              {QStringLiteral("塘"), QStringLiteral("脑"), QStringLiteral("袋"), QStringLiteral("灰"),
                               QStringLiteral("鼻"), QStringLiteral("爨"), QStringLiteral("长大"),
                               QStringLiteral("快活"), QStringLiteral("披着碧绿的衣裳的青蛙妈妈")},
                              dictionary, words, QStringLiteral("池塘 脑袋 灰色"));
    for (PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        const QString suffix = u'-' + Paper::name(paper) + QStringLiteral(".pdf");
        // The loop holds addresses because the file name is chosen by comparing the pointer with
        // &range; copies of the sources would all be named lesson.
        for (const WorksheetSource *source : {&range, &lesson}) {
            const QString name = source == &range ? QStringLiteral("range") : QStringLiteral("lesson");
            writeFileAtomically(out.filePath(name + QStringLiteral("-dictation") + suffix),
                                SheetPainter::pdf(DictationSheet::layOut(*source, paper)));
            writeFileAtomically(out.filePath(name + QStringLiteral("-practice") + suffix),
                                SheetPainter::pdf(PracticeSheet::layOut(
                                    source->title, PracticeSheet::characters(*source, strokes), paper)));
        }
    }
    return 0;
}
