#pragma once

#include <QString>

// One piece of a spoken phrase: a recorded syllable named by its reading in tone
// digits ("da4"), a pause, or text for the synthetic voice.
struct SpokenPart
{
    enum class Kind { Recording, Pause, Synthetic };

    Kind kind = Kind::Synthetic;
    QString text;
    int pauseMs = 0;

    static SpokenPart recording(const QString &reading) { return {Kind::Recording, reading, 0}; }
    static SpokenPart pause(int ms) { return {Kind::Pause, {}, ms}; }
    static SpokenPart synthetic(const QString &text) { return {Kind::Synthetic, text, 0}; }

    bool operator==(const SpokenPart &) const = default;
};
