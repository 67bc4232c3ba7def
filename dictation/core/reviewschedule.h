#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What dictation asks of the review schedule: it hears every right or wrong the
// learner submits, and plans today's sitting. The review library implements it;
// the dictation rules never depend on how it schedules.
class ReviewSchedule
{
public:
    virtual ~ReviewSchedule() = default;

    // number: the character's number in the inventory.
    virtual void recordAnswer(int number, const QString &character, bool right) = 0;
    // The character becomes new to the schedule and leaves the sitting.
    virtual void resetCharacter(int number, const QString &character) = 0;
    // Plans today's sitting over the current tier, its numbers in list order; the
    // record's digits (Record::digits) say which characters are known already.
    virtual void planSitting(const QList<int> &tierNumbers, QStringView record) = 0;
    // The numbers still to ask in the sitting, the next one first.
    virtual QList<int> sitting() const = 0;
    // "今日待复习 n 个字"
    virtual QString sittingCaption() const = 0;
};
