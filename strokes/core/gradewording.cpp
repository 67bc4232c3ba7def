/*
 * Turns a grade into one sentence by testing from the general to the particular: all right,
 * nothing written, wrong stroke count, then the first faulty stroke.
 */
#include "gradewording.h"

QString gradeWording(const WritingGrade &grade)
{
    if (grade.correct())
        return QStringLiteral("写对了！");
    // Comes before the count test, which an empty writing would also fail.
    if (grade.strokes.isEmpty())
        return QStringLiteral("还没有写字。");
    if (!grade.countMatches())
        return QStringLiteral("笔画数不对：这个字有 %1 笔，写了 %2 笔。")
            .arg(grade.expectedCount)
            .arg(grade.strokes.size());
    // The counts match here, so the grader has made no Extra verdicts. The first fault returns,
    // and later ones go unmentioned.
    for (int i = 0; i < grade.strokes.size(); ++i) {
        const StrokeVerdict &verdict = grade.strokes[i];
        switch (verdict.kind) {
        case StrokeVerdict::Correct:
        case StrokeVerdict::Extra:
            break;
        case StrokeVerdict::WrongOrder:
            return QStringLiteral("笔顺不对：第 %1 笔写成了第 %2 笔。").arg(i + 1).arg(verdict.writtenAs + 1);
        case StrokeVerdict::WrongShape:
            if (verdict.reversed)
                return QStringLiteral("第 %1 笔写反了方向。").arg(i + 1);
            return QStringLiteral("第 %1 笔写得不对。").arg(i + 1);
        }
    }
    return QStringLiteral("写得不对。");
}
