/*
 * Indexes the inventory's characters by reading and answers one typed syllable with characters or
 * a message. The constructor files each character under its syllable with and without the tone
 * digit; lookUp brings the typed text to that same key form, step by step, before a single hash
 * look-up.
 */
#include "pinyinlookup.h"

#include "tonemarks.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// The longest syllable with its tone digit is "zhuang1"; a little more is allowed
// for spaces around it.
constexpr qsizetype LongestInput = 12;

bool isLatinLetter(QChar c)
{
    // Decomposition puts the base letter first, so ǘ is judged by its u.
    const QString base = QString(c).normalized(QString::NormalizationForm_D);
    const QChar first = base.isEmpty() ? c : base.front();
    return (first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z');
}

QString withoutTone(const QString &syllable)
{
    return syllable.back().isDigit() ? syllable.chopped(1) : syllable;
}

} // namespace

PinyinLookup::PinyinLookup(const QString &pinyinTable, const QString &byFrequency)
{
    QHash<QString, int> rank;
    for (qsizetype i = 0; i < byFrequency.size(); ++i)
        rank.insert(byFrequency.mid(i, 1), int(i));
    QHash<QString, QSet<QString>> found;
    for (const QStringView line : QStringView(pinyinTable).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        const qsizetype space = trimmed.indexOf(u' ');
        if (space <= 0)
            continue;
        const QString character = trimmed.left(space).toString();
        const QString syllable = trimmed.mid(space + 1).trimmed().toString();
        if (syllable.isEmpty() || !rank.contains(character))
            continue;
        found[syllable].insert(character);
        // The set keeps a character with several tones of one syllable, such as 好 under hao3 and
        // hao4, from appearing twice under hao.
        found[withoutTone(syllable)].insert(character);
    }
    for (auto reading = found.cbegin(); reading != found.cend(); ++reading) {
        QStringList characters(reading->cbegin(), reading->cend());
        // A QSet has no dependable order, so the frequency order is restored here.
        std::sort(characters.begin(), characters.end(),
                  [&](const QString &a, const QString &b) { return rank.value(a) < rank.value(b); });
        m_byReading.insert(reading.key(), characters.join(QString()));
    }
}

bool PinyinLookup::isPinyin(const QString &typed)
{
    const QString trimmed = typed.trimmed();
    return !trimmed.isEmpty() && isLatinLetter(trimmed.front());
}

PinyinLookup::Result PinyinLookup::lookUp(const QString &typed) const
{
    QString text = typed.trimmed();
    if (text.size() > LongestInput)
        return {{}, QStringLiteral("太长了：请只写一个音节的拼音，如 zhong1")};
    // Composing first turns a letter followed by a combining tone mark into the single character
    // the pattern below lists.
    text = text.normalized(QString::NormalizationForm_C).toLower();
    // Both lv4 and lu:4 become lü4. This has to precede the Latin check, which would refuse the
    // colon.
    text.replace(QLatin1String("u:"), QStringLiteral("ü")).replace(u'v', u'ü');
    static const QRegularExpression Syllable(QStringLiteral("^[a-zü]+[0-5]?$"));
    static const QRegularExpression Latin(QStringLiteral("^[a-zü0-9āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜ]+$"));
    if (!Latin.match(text).hasMatch())
        return {{}, QStringLiteral("拼音里有别的字：请只写一个音节的拼音，如 zhong1")};
    const QString digitForm = toneDigitForm(text);
    // Refuses text that the conversion changes although it already ends in a digit, as with a tone
    // given twice.
    if (digitForm != text && text.back().isDigit())
        return {{}, QStringLiteral("不是拼音：%1").arg(typed.trimmed())};
    text = digitForm;
    if (!Syllable.match(text).hasMatch())
        return {{}, QStringLiteral("不是拼音：%1").arg(typed.trimmed())};
    if (text.endsWith(u'0'))
        text.back() = u'5';
    const QString characters = m_byReading.value(text);
    if (!characters.isEmpty())
        return {characters, {}};
    // The toneless key tells a real syllable lacking this tone from text that is no syllable at
    // all.
    if (m_byReading.contains(withoutTone(text)))
        return {{}, QStringLiteral("没有读 %1 的字").arg(toneMarked(text))};
    return {{}, QStringLiteral("不是拼音：%1").arg(typed.trimmed())};
}
