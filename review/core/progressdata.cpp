/*
 * Gathers the progress window's figures into one plain value. The marks in the record give the
 * counts per tier and the writing estimate; the review history gives the past days' tallies, the
 * due dates ahead and today's use of the cap. The inputs are only read, and the day comes from the
 * caller, so the result does not depend on the system clock.
 */
#include "progressdata.h"

#include "boardfill.h"
#include "characterinventory.h"
#include "dailyreview.h"
#include "reviewhistory.h"
#include "reviewsettings.h"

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

// The 95% Wilson score interval of a rate of k in n, n > 0.
std::pair<double, double> wilsonInterval(int k, int n)
{
    constexpr double z = ProgressData::WilsonZ;
    const double p = double(k) / n;
    // For 8 right of 10 this gives about 0.49 to 0.94. The range is not centred on 0.8, and it
    // keeps some width even when all or none are right.
    const double zz = z * z;
    const double centre = (p + zz / (2 * n)) / (1 + zz / n);
    const double half = z / (1 + zz / n) * std::sqrt(p * (1 - p) / n + zz / (4.0 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Numbers the bands through all tiers. Positions start at 1, and multiplying before the integer
// division keeps the bands even: in a tier of 500, positions 1 to 100 give band 0 and 101 gives
// band 1, so position 101 of tier 1 is band 6.
int bandOf(int number)
{
    const int tier = CharacterInventory::tierOf(number);
    return tier * ProgressData::BandsPerTier
        + (CharacterInventory::positionInTier(number) - 1) * ProgressData::BandsPerTier
        / CharacterInventory::tierSize(tier);
}

ProgressData::WritingEstimate estimateWriting(QStringView record, std::optional<int> recognised)
{
    struct Band
    {
        int known = 0;
        int tested = 0;
        int countable = 0; // untested, and within what the learner reads
    };
    QList<Band> bands(CharacterInventory::TierCount * ProgressData::BandsPerTier);
    for (int number = 0; number < CharacterInventory::CharacterCount; ++number) {
        Band &band = bands[bandOf(number)];
        const Mark mark = markFromRecord(record, number);
        if (mark == MarkGreen || mark == MarkRed) {
            band.known += mark == MarkGreen;
            ++band.tested;
        } else if (!recognised || CharacterInventory::frequencyRank(number) <= *recognised) {
            ++band.countable;
        }
    }
    ProgressData::WritingEstimate estimate;
    estimate.recognised = recognised;
    double expected = 0;
    double low = 0;
    double high = 0;
    for (const Band &band : bands) {
        // Stands before the sample check, so known characters of a thinly tested band still count
        // as confirmed.
        estimate.confirmed += band.known;
        if (band.tested < ProgressData::MinimumSample)
            continue;
        ++estimate.bandsEstimated;
        const auto [lower, upper] = wilsonInterval(band.known, band.tested);
        // A band with 30 countable characters and 8 of 10 known adds 24 here, and about 14.7 and
        // 28.3 to the bounds.
        expected += band.countable * double(band.known) / band.tested;
        low += band.countable * lower;
        high += band.countable * upper;
    }
    // Rounded once after summing, so the fractions of single bands are not lost. As a band's rate
    // lies within its interval, low <= estimated <= high holds.
    estimate.estimated = estimate.confirmed + int(std::lround(expected));
    estimate.low = estimate.confirmed + int(std::lround(low));
    estimate.high = estimate.confirmed + int(std::lround(high));
    return estimate;
}
} // namespace

ProgressData ProgressData::compute(QStringView record, const ReviewHistory &history, QDate today,
                                   const ReviewSettings &settings, std::optional<int> recognised)
{
    ProgressData data;
    data.today = today;
    data.tiers = tierCounts(record);
    data.writing = estimateWriting(record, recognised);
    const DailyReview::DayUse used = DailyReview::used(history, today);
    data.cap = {settings.dailyLimit, settings.newPerDay, used.due + used.fresh};
    // Counts down from 13 to 0, which puts the oldest day first and today last.
    for (int back = DaysBack - 1; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        const ReviewHistory::DayTally tally = history.tally(day);
        data.reviewsPerDay.append({day, tally.right, tally.wrong});
    }
    // Every day gets an entry before the counting, so days with nothing due show as 0 and the loop
    // below can use the distance in days as an index.
    for (int ahead = 0; ahead < DaysAhead; ++ahead)
        data.dueAhead.append({today.addDays(ahead), 0});
    for (const CharacterState &state : history.states()) {
        if (state.isNew())
            continue;
        // A character three days overdue has a distance of -3 and lands in today's entry; one due
        // in 14 days or more falls outside the chart and is left out.
        const qint64 ahead = std::max<qint64>(0, today.daysTo(state.due));
        if (ahead < DaysAhead)
            data.dueAhead[ahead].count += 1;
    }
    return data;
}
