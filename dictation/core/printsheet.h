#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class CharacterInventory;
class PinyinDictionary;
class TierBoard;

// The worksheet page print.htm: per character its number, its pinyin and up to
// three words with the character blanked, for the learner to fill in on paper.
namespace PrintSheet {

inline const QString FileName = QStringLiteral("print.htm");

// One line of the sheet: number, pinyin and the blanked words of hiddenWords, each part
// followed by "&nbsp; ". The words and the pinyin are escaped, since they come from
// data files the learner may edit.
QString line(int number, const QString &pinyin, const QString &hiddenWords);

// The whole page around the given lines. The page names its encoding (GBK), since
// browsers on Linux would otherwise guess a wrong one.
QString page(const QStringList &lines);

struct SheetCharacter
{
    int number;
    QString character;
    friend bool operator==(const SheetCharacter &, const SheetCharacter &) = default;
};

// The test sheet's characters: the blue items of the test tier, in list order.
QList<SheetCharacter> testSheetCharacters(const TierBoard &board, int testList);
// The range sheet's characters, numbers clipped as rangeNumbers does.
QList<SheetCharacter> rangeSheetCharacters(const CharacterInventory &inventory, int first, int last);

// The page for the characters, pinyin from the dictionary, words from 2.txt.
QString pageFor(const QList<SheetCharacter> &characters, const PinyinDictionary &pinyin, QStringView wordsText);

// The numbers of a range sheet: from first down to last, clipped to the
// inventory's numbers 0..6729; none when first is below last.
QList<int> rangeNumbers(int first, int last);

// The print range chosen in the range window, read from its two fields.
struct Range
{
    int first = 0; // the higher number, printed first
    int last = 0;
    friend bool operator==(const Range &, const Range &) = default;
};
Range rangeFromFields(const QString &countText, const QString &startText);
// The live summary under the fields: "目前要打印的字从" + start as typed + "到" + the
// last number.
QString rangeSummary(const QString &countText, const QString &startText);

} // namespace PrintSheet
