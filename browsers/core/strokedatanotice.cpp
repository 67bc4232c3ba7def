/*
 * Puts the notice together from shared pieces: the file, the problem, what is lost and the remedy.
 * The pieces are all built first, and the problem in the status then decides which are joined.
 */
#include "strokedatanotice.h"

#include <QDir>

#include <algorithm>

namespace {
// Enough to recognise; a damaged file may hold thousands.
constexpr int ListedCharacters = 20;

// 25 codes give the first 20 and a closing 等; exactly 20 give no 等.
QString listed(const QList<uint> &codes)
{
    QStringList list;
    for (qsizetype i = 0; i < std::min<qsizetype>(codes.size(), ListedCharacters); ++i) {
        const char32_t code = codes[i];
        list.append(QString::fromUcs4(&code, 1));
    }
    return list.join(QStringLiteral("、")) + (codes.size() > ListedCharacters ? QStringLiteral("等") : QString());
}
} // namespace

QString strokeDataNotice(const StrokeDataFile::Status &status, const QString &path)
{
    using Problem = StrokeDataFile::Status::Problem;
    const QString file = QStringLiteral("笔顺数据文件 %1 ").arg(QDir::toNativeSeparators(path));
    const QString allGone = QStringLiteral("所以没有笔顺动画和写字板。");
    // Counts code points, because a rare character can take two QString units and would otherwise
    // count twice.
    const QList<uint> codes = status.unreadable.toUcs4();
    const QString someGone = QStringLiteral("有 %1 个字的笔顺读不出来（%2），这些字没有笔顺动画和写字板。")
                                 .arg(codes.size())
                                 .arg(listed(codes));
    const QString remedy = QStringLiteral("重新安装青简可以修好。");
    switch (status.problem) {
    case Problem::None:
        return {};
    case Problem::Missing:
        return file + QStringLiteral("找不到或打不开，") + allGone + remedy;
    case Problem::NotStrokeData:
        return file + QStringLiteral("已损坏（不是笔顺数据），") + allGone + remedy;
    case Problem::Truncated:
        // A cut file may still tell which characters are lost; with none named, the notice says
        // that everything is gone.
        return file + QStringLiteral("不完整（文件后面一部分缺了），") + (codes.isEmpty() ? allGone : someGone)
            + remedy;
    case Problem::BadRecords:
        return file + QStringLiteral("有损坏：") + someGone + remedy;
    }
    return {};
}
