/*
 * Turns the computed progress figures into the Chinese sentences shown with them. The two estimate
 * functions only fill in numbers worked out before, while capNote() also derives today's remaining
 * room from the cap.
 */
#include "progresswording.h"

#include <algorithm>

namespace ProgressWording {

QString estimateCaption(const ProgressData::WritingEstimate &estimate)
{
    return QStringLiteral("估计会写约 %1 个字").arg(estimate.estimated);
}

QString estimateNote(const ProgressData::WritingEstimate &estimate)
{
    QString note = QStringLiteral("记录里标为会写的有 %1 个字。").arg(estimate.confirmed);
    const QString bands = QStringLiteral("每级字按字频分成 %1 段，").arg(ProgressData::BandsPerTier);
    // With no band estimated, the estimate and both bounds equal the confirmed count, so the note
    // explains that and gives no range.
    if (estimate.bandsEstimated == 0) {
        return note + bands
            + QStringLiteral("还没有哪一段测过（会写或不会写）%1 个字，没测过的字不估计，只算标为会写的。")
                  .arg(ProgressData::MinimumSample);
    }
    // Each arg() call fills the lowest marker left, so the order of the calls must match %1, %2
    // and %3.
    note += bands
        + QStringLiteral("一段里测过（会写或不会写）满 %1 个字，才按这一段写对的比例估计它没测过的字；"
                         "测得更少的段不估计。按 95% 的把握（Wilson 区间），会写的字在 %2 到 %3 个之间。")
              .arg(ProgressData::MinimumSample)
              .arg(estimate.low)
              .arg(estimate.high);
    if (estimate.recognised)
        note += QStringLiteral("识字量测试估计认识约 %1 个字，比这更生的字不算。").arg(*estimate.recognised);
    return note;
}

QString capNote(const ProgressData &data)
{
    const ProgressData::DailyCap &cap = data.cap;
    QString note = QStringLiteral("每天最多复习 %1 个字，其中新字最多 %2 个。").arg(cap.limit).arg(cap.newPerDay);
    // The first entry is today's and includes the overdue characters.
    const int dueToday = data.dueAhead.isEmpty() ? 0 : data.dueAhead.first().count;
    const int room = std::max(0, cap.limit - cap.done);
    // With a limit of 50, 20 done and 40 due, the room is 30, so the note goes on to say that 30
    // come first and 10 are put off.
    if (dueToday <= room)
        return note;
    if (cap.done > 0)
        note += QStringLiteral("今天已复习 %1 个，还能复习 %2 个。").arg(cap.done).arg(room);
    return note
        + QStringLiteral("今天到期的 %1 个字里先复习最不熟的 %2 个，其余 %3 个顺延到明天以后。")
              .arg(dueToday)
              .arg(room)
              .arg(dueToday - room);
}

} // namespace ProgressWording
