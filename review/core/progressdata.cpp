#include "progressdata.h"

#include "boardfill.h"
#include "characterinventory.h"
#include "reviewhistory.h"

#include <algorithm>
#include <cmath>

namespace {
using TierCounts = ProgressData::TierCounts;

QList<TierCounts> tierCounts(QStringView record)
{
    QList<TierCounts> tiers(CharacterInventory::TierCount);
    for (int number = 0; number < CharacterInventory::CharacterCount; ++number) {
        TierCounts &tier = tiers[CharacterInventory::tierOf(number)];
        switch (markFromRecord(record, number)) {
        case MarkGreen:
            ++tier.known;
            break;
        case MarkRed:
            ++tier.wrong;
            break;
        default:
            ++tier.untested;
        }
    }
    return tiers;
}

// The share of each tier within the `recognised` most frequent characters.
QList<double> readShares(int recognised)
{
    QList<double> shares(CharacterInventory::TierCount, 0.0);
    for (int number = 0; number < CharacterInventory::CharacterCount; ++number) {
        if (CharacterInventory::frequencyRank(number) <= recognised)
            shares[CharacterInventory::tierOf(number)] += 1.0;
    }
    for (int tier = 0; tier < CharacterInventory::TierCount; ++tier)
        shares[tier] /= CharacterInventory::tierSize(tier);
    return shares;
}

ProgressData::WritingEstimate estimateWriting(const QList<TierCounts> &tiers, std::optional<int> recognised)
{
    const QList<double> shares = recognised ? readShares(*recognised) : QList<double>();
    int known = 0;
    double estimate = 0;
    std::optional<double> nearestRate; // of the last tier, going down, tested enough
    for (int t = 0; t < tiers.size(); ++t) {
        const TierCounts &tier = tiers[t];
        known += tier.known;
        const int tested = tier.known + tier.wrong;
        double rate = 0.0;
        if (tested >= ProgressData::MinimumSample) {
            rate = double(tier.known) / tested;
            nearestRate = rate;
        } else if (recognised && nearestRate) {
            rate = *nearestRate * shares[t];
        }
        if (recognised)
            rate = std::min(rate, shares[t]);
        estimate += tier.untested * rate;
    }
    return {known, known + int(std::lround(estimate)), recognised};
}
} // namespace

ProgressData ProgressData::compute(QStringView record, const ReviewHistory &history, QDate today,
                                   std::optional<int> recognised)
{
    ProgressData data;
    data.today = today;
    data.tiers = tierCounts(record);
    data.writing = estimateWriting(data.tiers, recognised);
    for (int back = DaysBack - 1; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        const ReviewHistory::DayTally tally = history.tally(day);
        data.reviewsPerDay.append({day, tally.right, tally.wrong});
    }
    for (int ahead = 0; ahead < DaysAhead; ++ahead)
        data.dueAhead.append({today.addDays(ahead), 0});
    for (const CharacterState &state : history.states()) {
        if (state.isNew())
            continue;
        const qint64 ahead = std::max<qint64>(0, today.daysTo(state.due));
        if (ahead < DaysAhead)
            data.dueAhead[ahead].count += 1;
    }
    return data;
}
