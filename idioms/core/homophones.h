#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The characters of the pinyin dictionary grouped by their reading in tone-mark
// form, built once per run from pinyin so a chain step finds the homophones of a
// syllable with one lookup instead of a pass over 27 000 lines.
class HomophoneIndex
{
public:
    HomophoneIndex() = default;
    explicit HomophoneIndex(const QString &pinyin);

    // The characters of every dictionary line whose reading equals key once both
    // are in tone-mark form, in dictionary order, one per matching line (a
    // character on two matching lines is listed twice). "de" and "de5" match the
    // neutral-tone lines only; an empty key has no homophones.
    QStringList homophones(const QString &key) const;

private:
    QHash<QString, QStringList> m_byReading;
};
