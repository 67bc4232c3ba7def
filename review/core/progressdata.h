#pragma once

#include <QDate>
#include <QList>
#include <QStringView>

#include <optional>

class ReviewHistory;

// Everything the progress window shows, computed without widgets.
struct ProgressData
{
    static constexpr int DaysBack = 30;
    static constexpr int DaysAhead = 14;
    // Fewer tested characters than this in a tier say too little about its rest.
    static constexpr int MinimumSample = 10;

    struct TierCounts
    {
        int known = 0;    // marked 会写 in 记录.txt
        int wrong = 0;    // marked 不会写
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
    // confirmed: the characters marked 会写. Each tier's untested characters add
    // untested × k / n, k of its n tested characters being known, when n reaches
    // MinimumSample: the tier's own rate. A tier tested less takes the rate of the
    // nearest more frequent tier that has one (rarer characters are seldom easier),
    // but only when a vocabulary-size test result says how far down the frequency
    // list the learner reads: the part of the tier within that many most frequent
    // characters counts at that rate, the rest not at all. With a result, no tier's
    // untested part counts at a higher rate than the share of the tier the learner
    // reads, since what cannot be read cannot be written. Without a test result or
    // a tier tested enough, untested characters add nothing.
    struct WritingEstimate
    {
        int confirmed = 0;
        int estimated = 0;
        std::optional<int> recognised; // the vocabulary-size test's estimate, if taken
    };

    QDate today;
    QList<TierCounts> tiers;       // tier 0 first
    QList<DayCount> reviewsPerDay; // DaysBack days, oldest first, today last
    QList<DueCount> dueAhead;      // DaysAhead days from today; today's holds the overdue too
    WritingEstimate writing;

    // record: the digits of 记录.txt as Record::fromFileText gives them.
    static ProgressData compute(QStringView record, const ReviewHistory &history, QDate today,
                                std::optional<int> recognised = std::nullopt);
};
