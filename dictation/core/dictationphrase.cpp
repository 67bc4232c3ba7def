/*
 * Composes the text the voice speaks for an item and picks the reading to speak it with.
 * spokenReading() supplies the tone digits that dictationPhrase() takes as its reading.
 */
#include "dictationphrase.h"

#include "dictationplan.h"
#include "placeholder.h"
#include "tonemarks.h"

#include <algorithm>

QString dictationPhrase(const QString &entry, const QString &firstWordLabel, const QString &reading)
{
    const bool single = charactersOf(entry).size() == 1;
    // A reading stands for one syllable, so it is ignored for an entry of several characters.
    const QString said = single && !reading.isEmpty() ? reading : entry;
    if (firstWordLabel.trimmed().isEmpty())
        return said;
    const QString stop = QStringLiteral("。");
    if (!single)
        return entry + stop + entry + stop + entry;
    // The space keeps the voice from reading the syllable as part of the word.
    const QString last = said == entry ? entry : u' ' + said;
    return said + stop + QString(firstWordLabel).replace(Placeholder, entry) + QStringLiteral("的") + last;
}

QString spokenReading(const DictationPlan &plan, const QString &word)
{
    if (plan.labels.isEmpty())
        return {};
    const auto tagged = std::find_if(plan.labels.cbegin(), plan.labels.cend(),
                                     [&word](const DictationPlan::PinyinLabel &label) { return label.tag == word; });
    // Falls back to the first label when no tag matches, as with plain characters, whose tags are
    // empty.
    const QString shown = (tagged != plan.labels.cend() ? *tagged : plan.labels.first()).pinyin;
    if (shown.isEmpty())
        return {};
    const QString digits = toneDigitForm(shown);
    // toneDigitForm() adds no digit to an unmarked syllable, so "de" becomes "de5" here.
    return digits.back().isDigit() ? digits : digits + u'5';
}
