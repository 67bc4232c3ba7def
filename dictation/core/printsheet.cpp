/*
 * Builds the printed page as HTML. The typed count and start become a range, the range or the blue
 * items of a test list become numbered characters, and pageFor turns each into a line with its
 * pinyin and hidden words. Ranges count downwards, from the start number to lower ones.
 */
#include "printsheet.h"

#include "characterinventory.h"
#include "numbers.h"
#include "pinyindictionary.h"
#include "tierboard.h"
#include "wordpanel.h"

#include <algorithm>

namespace PrintSheet {

namespace {
const QString Gap = QStringLiteral("&nbsp; ");

double lastNumberValue(const QString &countText, const QString &startText)
{
    // A start of 100 and a count of 20 end at 81, since the start itself is counted.
    return leadingNumber(startText) - leadingNumber(countText) + 1;
}

// Typed numbers can be far beyond any character number; keep them within int
// before rounding, the range is clipped to the inventory later anyway.
int roundedNumber(double value)
{
    // Converting a double outside int's range is undefined, hence the clamp before the cast.
    return static_cast<int>(roundHalfEven(std::clamp(value, -1e9, 1e9)));
}
} // namespace

QString line(int number, const QString &pinyin, const QString &hiddenWords)
{
    // The gaps between words are HTML already. Escaping the whole text would turn their "&nbsp;"
    // into visible characters, so the words are escaped one by one and joined again.
    QStringList words = hiddenWords.split(Gap);
    for (QString &word : words)
        word = word.toHtmlEscaped();
    return QString::number(number) + Gap + pinyin.toHtmlEscaped() + Gap + words.join(Gap) + QStringLiteral("<br>");
}

QString page(const QStringList &lines)
{
    return QStringLiteral("<html><head><meta charset=\"gbk\"></head><body><font size=5>") + lines.join(QString())
        + QStringLiteral("</font></body></html>");
}

QList<int> rangeNumbers(int first, int last)
{
    // Clipping keeps a huge typed range from looping far outside the inventory. When first is
    // below last, the list stays empty.
    const int top = std::min(first, CharacterInventory::TopNumber);
    const int bottom = std::max(last, 0);
    QList<int> numbers;
    for (int n = top; n >= bottom; --n)
        numbers.append(n);
    return numbers;
}

QList<SheetCharacter> testSheetCharacters(const TierBoard &board, int testList)
{
    QList<SheetCharacter> characters;
    for (const BoardItem &item : board.items(testList)) {
        if (item.mark == MarkBlue)
            characters.append({item.number.toInt(), item.entry});
    }
    return characters;
}

QList<SheetCharacter> rangeSheetCharacters(const CharacterInventory &inventory, int first, int last)
{
    QList<SheetCharacter> characters;
    for (int number : rangeNumbers(first, last))
        characters.append({number, inventory.character(number)});
    return characters;
}

QString pageFor(const QList<SheetCharacter> &characters, const PinyinDictionary &pinyin, QStringView wordsText)
{
    QStringList lines;
    lines.reserve(characters.size());
    for (const SheetCharacter &c : characters)
        lines.append(line(c.number, pinyin.pinyinOf(c.character), WordPanel::hiddenWords(wordsText, c.character)));
    return page(lines);
}

Range rangeFromFields(const QString &countText, const QString &startText)
{
    return {roundedNumber(leadingNumber(startText)), roundedNumber(lastNumberValue(countText, startText))};
}

QString rangeSummary(const QString &countText, const QString &startText)
{
    // Fifteen digits keep large whole numbers out of exponent form, which the default of six would
    // use from a million on.
    return QStringLiteral("目前要打印的字从") + startText + QStringLiteral("到")
        + QString::number(lastNumberValue(countText, startText), 'g', 15);
}

} // namespace PrintSheet
