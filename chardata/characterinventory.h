#pragma once

#include "sharedtable.h"

#include <QList>
#include <QString>
#include <QStringList>

class AppDir;

// The 6730 characters ranked by frequency of use, numbered 0 (least frequent) to
// 6729 (most frequent), and the 13 tiers the numbers are cut into: tier 0 holds the
// 730 most frequent characters, each further tier the next 500.
class CharacterInventory
{
public:
    static constexpr int CharacterCount = 6730;
    static constexpr int TopNumber = CharacterCount - 1;
    static constexpr int TierCount = 13;
    static constexpr int FirstTierLowest = 6000;
    static constexpr int TierSpan = 500;
    static inline const QString FileName = QStringLiteral("pxcp.txt");

    struct Range
    {
        int first; // the higher number: the top of the tier's list
        int last;
        friend bool operator==(const Range &, const Range &) = default;
    };

    CharacterInventory() = default;

    // Reads pxcp.txt from the folder; a missing file gives an empty inventory.
    static CharacterInventory load(const AppDir &dir);
    // The list of dir as a table of the run: read once, on its first use or on a
    // thread once prepared, and shared by every reader.
    static SharedTable<CharacterInventory> shared(const AppDir &dir);
    // Splits decoded file text at every CR LF; a lone LF does not split.
    static CharacterInventory fromText(const QString &text);

    // The first character of line n; empty when the line is empty or missing.
    QString character(int number) const;
    // The index of the last line, never more than 6729. Tier 0 starts here.
    int highestNumber() const;
    // The numbers of tier t in list order, highest first.
    QList<int> tierNumbers(int tier) const;

    static int tierOf(int number);
    static Range tierRange(int tier);
    static int positionInTier(int number);
    static int frequencyRank(int number);
    static int tierSize(int tier);
    static QString tierCaption(int tier);

private:
    QStringList m_lines;
};
