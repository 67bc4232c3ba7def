#include "dailyreview.h"

#include "reviewhistory.h"
#include "reviewsettings.h"

#include <algorithm>

namespace DailyReview {

QList<int> plan(const ReviewHistory &history, const QList<int> &tierNumbers, QDate today,
                const ReviewSettings &settings)
{
    int dueDone = 0;
    int newDone = 0;
    struct Due
    {
        int number;
        double recall;
    };
    QList<Due> due;
    const auto &states = history.states();
    for (int number = int(states.size()) - 1; number >= 0; --number) {
        const CharacterState &state = states[number];
        if (state.lastReview == today) {
            dueDone += state.lastDayStart == CharacterState::DayStart::Due;
            newDone += state.lastDayStart == CharacterState::DayStart::New;
        }
        if (!state.isNew() && state.due <= today)
            due.append({number, history.recall(number, today)});
    }
    // Stable: equal recall keeps the more frequent character (higher number) first.
    std::stable_sort(due.begin(), due.end(), [](const Due &a, const Due &b) { return a.recall < b.recall; });

    int room = std::max(0, settings.dailyLimit - dueDone - newDone);
    QList<int> planned;
    for (qsizetype i = 0; i < due.size() && room > 0; ++i, --room)
        planned.append(due[i].number);
    int newRoom = std::min(room, std::max(0, settings.newPerDay - newDone));
    for (const int number : tierNumbers) {
        if (newRoom == 0)
            break;
        if (number >= 0 && number < int(states.size()) && history.state(number).isNew()) {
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
