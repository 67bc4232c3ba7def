// Writes sample worksheets to look at: both kinds on A4 and on Letter, from the
// hundred most used characters, a lesson with words and idioms, and a
// new-character box.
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

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: worksheets_showcase <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const AppDir data(QStringLiteral(QJ_DATA_DIR));
    const CharacterInventory inventory = CharacterInventory::load(data);
    const PinyinDictionary dictionary = PinyinDictionary::builtIn();
    const QString words = data.readTextFile(Lexicon::WordsFile);
    StrokeDataFile strokes(data.filePath(StrokeDataFile::fileName()));

    QStringList common;
    for (int n = CharacterInventory::TopNumber; common.size() < 100; --n)
        common.append(inventory.character(n));
    const WorksheetSource range =
        WorksheetSource::make(QStringLiteral("第6729号到第6630号字"), common, dictionary, words);
    // A lesson whose words include a question's own word (春, 春天) and idioms.
    const WorksheetSource lesson = WorksheetSource::make(
        QStringLiteral("一年级下册 识字1 春夏秋冬"),
        {QStringLiteral("春"), QStringLiteral("夏"), QStringLiteral("秋"), QStringLiteral("冬"), QStringLiteral("风"),
         QStringLiteral("雪"), QStringLiteral("春天"), QStringLiteral("北斗七星"), QStringLiteral("冰天雪地"),
         QStringLiteral("春风吹，夏雨落，秋霜降，冬雪飘"), QStringLiteral("长"), QStringLiteral("的")},
        dictionary, words, QStringLiteral("春天 春风 夏雨 秋霜 冬雪 北斗七星"));
    // A new-character box of twelve entries: polyphones, a word that doubles its
    // character, characters without stroke data.
    const WorksheetSource box = WorksheetSource::make(
        QStringLiteral("生字框"),
        {QStringLiteral("等"), QStringLiteral("的"), QStringLiteral("得"), QStringLiteral("长"), QStringLiteral("弢"),
         QStringLiteral("龘"), QStringLiteral("书"), QStringLiteral("狗"), QStringLiteral("鱼"), QStringLiteral("云"),
         QStringLiteral("游泳"), QStringLiteral("一心一意")},
        dictionary, words, QStringLiteral("游泳 一心一意"));
    for (PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        const QString suffix = u'-' + Paper::name(paper) + QStringLiteral(".pdf");
        for (const auto &[name, source] :
             {std::pair{QStringLiteral("range"), &range}, std::pair{QStringLiteral("lesson"), &lesson},
              std::pair{QStringLiteral("box"), &box}}) {
            writeFileAtomically(out.filePath(name + QStringLiteral("-dictation") + suffix),
                                SheetPainter::pdf(DictationSheet::layOut(*source, paper)));
            writeFileAtomically(out.filePath(name + QStringLiteral("-practice") + suffix),
                                SheetPainter::pdf(PracticeSheet::layOut(
                                    source->title, PracticeSheet::characters(*source, strokes), paper)));
        }
    }
    return 0;
}
