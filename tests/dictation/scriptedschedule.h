/*
 * Replaces a real review schedule in tests with a plain list: the sitting and its caption both
 * come from due, which shrinks on right answers and resets, while planSitting changes nothing.
 */
#pragma once

#include "reviewschedule.h"

#include <QList>
#include <QString>

#include <utility>

// Two characters due today, 我 and 大; answers and resets are written down.
class ScriptedSchedule : public ReviewSchedule
{
public:
    void recordAnswer(int number, const QString &, bool right) override
    {
        // Wrong answers are logged too, but leave the number due.
        answers.append({number, right});
        if (right)
            due.removeAll(number);
    }
    void resetCharacter(int number, const QString &) override
    {
        resets.append(number);
        due.removeAll(number);
    }
    void planSitting(const QList<int> &, QStringView) override { }
    QList<int> sitting() const override { return due; }
    QString sittingCaption() const override { return QStringLiteral("今日待复习 %1 个字").arg(due.size()); }

    QList<int> due{6727, 6728};
    QList<std::pair<int, bool>> answers;
    QList<int> resets;
};
