#pragma once

#include <QString>

// One piece of a spoken phrase: a recorded syllable named by its reading in tone
// digits as it is said ("ni2" in 你好), a pause, or text for the synthetic voice.
// joinsNext: the next part is the next syllable of the same word, heard joined to
// this one without a gap.
struct SpokenPart
{
    enum class Kind { Recording, Pause, Synthetic };

    Kind kind = Kind::Synthetic;
    QString text;
    int pauseMs = 0;
    bool joinsNext = false;

    static SpokenPart recording(const QString &reading) { return {Kind::Recording, reading, 0}; }
    static SpokenPart pause(int ms) { return {Kind::Pause, {}, ms}; }
    static SpokenPart synthetic(const QString &text) { return {Kind::Synthetic, text, 0}; }

    bool operator==(const SpokenPart &) const = default;
};
