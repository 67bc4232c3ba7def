/*
 * Chooses the characters for a day from the replayed history, the record and the settings. used()
 * counts what the day has already consumed, and plan() takes that off the caps before it fills the
 * list. Nothing is stored here, so a plan can be made again after each answer. A character's
 * number is its index in history.states().
 */
#include "dailyreview.h"

#include "boardfill.h"
#include "reviewhistory.h"
#include "reviewsettings.h"

#include <algorithm>

namespace DailyReview {

DayUse used(const ReviewHistory &history, QDate day)
{
    DayUse use;
    for (const CharacterState &state : history.states()) {
        if (state.lastReview == day) {
            // The comparison adds 0 or 1; a state that started the day in neither way counts in
            // neither sum.
            use.due += state.lastDayStart == CharacterState::DayStart::Due;
            use.fresh += state.lastDayStart == CharacterState::DayStart::New;
        }
    }
    return use;
}

QList<int> plan(const ReviewHistory &history, const QList<int> &tierNumbers, QStringView record, QDate today,
                const ReviewSettings &settings)
{
    struct Due
    {
        int number;
        double recall;
    };
    QList<Due> due;
    QList<int> missed;
    const auto &states = history.states();
    // The missed characters are not sorted later, so they keep this order, highest number first.
    for (int number = int(states.size()) - 1; number >= 0; --number) {
        const CharacterState &state = states[number];
        if (!state.isNew() && state.due <= today)
            due.append({number, history.recall(number, today)});
        else if (state.missedOn(today))
            missed.append(number);
    }
    // Stable: equal recall keeps the more frequent character (higher number) first.
    std::stable_sort(due.begin(), due.end(), [](const Due &a, const Due &b) { return a.recall < b.recall; });

    const DayUse use = used(history, today);
    // With a limit of 50, 12 due and 3 new characters answered leave 35. The lower bound covers a
    // day that has already passed the limit.
    int room = std::max(0, settings.dailyLimit - use.due - use.fresh);
    QList<int> planned;
    for (qsizetype i = 0; i < due.size() && room > 0; ++i, --room)
        planned.append(due[i].number);
    planned.append(missed);
    // What the due characters left of the room also bounds the new ones: room 5, 10 new a day and
    // 3 done give min(5, 7) = 5.
    int newRoom = std::min(room, std::max(0, settings.newPerDay - use.fresh));
    for (const int number : tierNumbers) {
        if (newRoom == 0)
            break;
        if (number < 0 || number >= int(states.size()))
            continue;
        const CharacterState &state = states[number];
        if (state.isNew() && state.resetOn != today && markFromRecord(record, number) != MarkGreen) {
            planned.append(number);
            --newRoom;
        }
    }
    return planned;
}

QString caption(int count)
{
    return QStringLiteral("今日待复习 %1 个字").arg(count);
}

} // namespace DailyReview
