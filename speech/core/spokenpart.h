#pragma once

#include <QString>

// One piece of a spoken phrase: a recorded syllable named by its reading in tone
// digits as it is said ("ni2" in 你好, "de5"; "de5h", NeutralAfterThirdSuffix, the
// higher neutral tone said after a third tone, as in 好的), a pause, or text for
// the synthetic voice. joinsNext: the next part is the next syllable of the same word, said
// without a pause.
inline constexpr QChar NeutralAfterThirdSuffix = u'h';

struct SpokenPart
{
    enum class Kind { Recording, Pause, Synthetic };

    Kind kind = Kind::Synthetic;
    QString text;
    int pauseMs = 0;
    bool joinsNext = false;

    static SpokenPart recording(const QString &reading) { return {Kind::Recording, reading, 0, false}; }
    static SpokenPart pause(int ms) { return {Kind::Pause, {}, ms, false}; }
    static SpokenPart synthetic(const QString &text) { return {Kind::Synthetic, text, 0, false}; }

    bool operator==(const SpokenPart &) const = default;
};
