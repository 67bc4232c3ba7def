#pragma once

#include <QDate>
#include <QList>
#include <QStringView>

#include <optional>

class ReviewHistory;
struct ReviewSettings;

// Everything the progress window shows, computed without widgets.
struct ProgressData
{
    // Two weeks back and two ahead: the two charts side by side on a laptop's screen.
    static constexpr int DaysBack = 14;
    static constexpr int DaysAhead = 14;
    // The estimate cuts each tier by frequency into this many bands of neighbouring
    // characters (146 in tier 0, 100 in the others)...
    static constexpr int BandsPerTier = 5;
    // ...and estimates a band's untested characters only from at least this many
    // tested ones of the same band.
    static constexpr int MinimumSample = 10;
    // The confidence of the estimate's range: 95%.
    static constexpr double WilsonZ = 1.96;

    struct TierCounts
    {
        int known = 0; // marked 会写 in 记录.txt
        int wrong = 0; // marked 不会写
        int untested = 0; // any other mark
    };
    struct DayCount
    {
        QDate day;
        int right = 0;
        int wrong = 0;
    };
    struct DueCount
    {
        QDate day;
        int count = 0;
    };
    // How many characters the learner can write.
    //
    // confirmed: the characters marked 会写. To these each band tested enough adds
    // its untested characters times the band's right-rate k/n (k of its n tested
    // characters known); low and high take the rate at the bounds of its 95% Wilson
    // interval instead. A band tested less adds nothing: learners go down a list
    // from its top, so the tested characters of a tier are mostly its most frequent
    // ones, and their rate says little about the rarer rest of the tier; within a
    // band the characters are of like frequency. With a vocabulary-size test result,
    // untested characters ranked beyond the count read add nothing either, since
    // what cannot be read cannot be written.
    struct WritingEstimate
    {
        int confirmed = 0;
        int estimated = 0;
        int low = 0;
        int high = 0;
        int bandsEstimated = 0; // of TierCount × BandsPerTier
        std::optional<int> recognised; // the vocabulary-size test's estimate, if taken
    };
    // Why a day's sitting may ask fewer characters than are due.
    struct DailyCap
    {
        int limit = 0; // DailyLimit: due and new characters a day
        int newPerDay = 0; // NewPerDay
        int done = 0; // due and new characters already answered today
    };

    QDate today;
    QList<TierCounts> tiers; // tier 0 first
    QList<DayCount> reviewsPerDay; // DaysBack days, oldest first, today last
    QList<DueCount> dueAhead; // DaysAhead days from today; today's holds the overdue too
    WritingEstimate writing;
    DailyCap cap;

    // record: the digits of 记录.txt as Record::fromFileText gives them.
    static ProgressData compute(QStringView record, const ReviewHistory &history, QDate today,
                                const ReviewSettings &settings, std::optional<int> recognised = std::nullopt);
};
