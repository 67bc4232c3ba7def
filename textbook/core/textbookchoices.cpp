/*
 * Supplies the fixed edition and grade choices. Each list is built on the first call and kept for
 * the life of the program, so callers may hold the returned reference.
 */
#include "textbookchoices.h"

namespace TextbookChoices {

const QStringList &editions()
{
    static const QStringList editions = {
        QStringLiteral("人教版"),        QStringLiteral("人教版新课标"),  QStringLiteral("苏教版"),
        QStringLiteral("苏科版"),        QStringLiteral("北师大版"),      QStringLiteral("北京版"),
        QStringLiteral("长春版"),        QStringLiteral("鄂教版"),        QStringLiteral("沪教版"),
        QStringLiteral("冀教版"),        QStringLiteral("教科版"),        QStringLiteral("鲁教版"),
        QStringLiteral("湘教版"),        QStringLiteral("浙教版"),        QStringLiteral("西师大版"),
        QStringLiteral("语文出版社A版"), QStringLiteral("语文出版社S版"),
    };
    return editions;
}

const QStringList &grades()
{
    static const QStringList grades = [] {
        const QStringList stages = {QStringLiteral("小学"), QStringLiteral("初中"), QStringLiteral("高中")};
        // Runs parallel to stages: six primary years, then three each for junior and senior, so a
        // new stage needs an entry in both.
        const int yearsOf[] = {6, 3, 3};
        QStringList all;
        // The innermost loop is the term, so the list starts 小学1年级上, 小学1年级下, 小学2年级上. Twelve years
        // with two terms each give 24 entries.
        for (int s = 0; s < stages.size(); ++s)
            for (int year = 1; year <= yearsOf[s]; ++year)
                for (const QString &term : {QStringLiteral("上"), QStringLiteral("下")})
                    all.append(stages[s] + QString::number(year) + QStringLiteral("年级") + term);
        return all;
    }();
    return grades;
}

} // namespace TextbookChoices
