#include "worksheetsource.h"

#include "lexicon.h"
#include "pinyindictionary.h"
#include "placeholder.h"
#include "polyphonetable.h"
#include "textcharacters.h"
#include "textreading.h"

#include <QSet>

#include <algorithm>

namespace {
bool isHan(const QString &character)
{
    // Goes through UCS-4 so that a surrogate pair counts as one character. An empty string yields
    // code point 0, which is not Han.
    return QChar::script(character.toUcs4().value(0)) == QChar::Script_Han;
}

QStringList hanCharacters(const QString &text)
{
    QStringList kept;
    for (const QString &c : charactersOf(text)) {
        if (isHan(c))
            kept.append(c);
    }
    return kept;
}

QStringList syllablesOf(const QStringList &characters, const PinyinDictionary &dictionary)
{
    // The context rules read a word as a whole; they count UTF-16 code units, so a
    // word with a character beyond the BMP is read character by character.
    const QString text = characters.join(QString());
    if (characters.size() > 1 && text.size() == characters.size()) {
        QStringList syllables = textReading(text, dictionary).split(u' ');
        // Holds the list to one syllable per character whatever the reading splits into: extra
        // parts are cut, lacking ones become empty strings.
        syllables.resize(characters.size());
        return syllables;
    }
    QStringList syllables;
    for (const QString &c : characters)
        syllables.append(dictionary.pinyinOf(c));
    return syllables;
}

// What the sheet reads its characters with.
struct Readings
{
    const PinyinDictionary &dictionary;
    const PolyphoneTable polyphones = PolyphoneTable::builtIn();
};

// What a hint word must not be on this sheet: one of its questions, or a word that
// holds a question word, which would give that question away.
struct SheetQuestions
{
    QSet<QString> entries;
    QStringList words;

    bool givesAway(const QString &word) const
    {
        if (entries.contains(word))
            return true;
        return std::any_of(words.cbegin(), words.cend(), [&word](const QString &w) { return word.contains(w); });
    }
};

// The polyphone table's word of the reading the sheet prints over a character.
QString polyphoneWord(const QString &character, const QString &syllable, const PolyphoneTable &polyphones)
{
    for (const PolyphoneTable::Reading &reading : polyphones.readings(character)) {
        if (reading.pinyin == syllable)
            return reading.word;
    }
    return {};
}

// Whether word reads character as syllable, as far as the context rules know.
bool readsAs(const QString &word, const QString &character, const QString &syllable, const PinyinDictionary &dictionary)
{
    const QStringList characters = charactersOf(word);
    const QStringList syllables = syllablesOf(characters, dictionary);
    return syllables.value(characters.indexOf(character)) == syllable;
}
// The hint word with the character blanked, or empty when the word shows nothing
// ("等等" would be "○○"), is too long for the band under a box, or gives a
// question of the sheet away.
QString blanked(const QString &word, const QString &character, const SheetQuestions &questions)
{
    if (word == character || charactersOf(word).size() > WorksheetSource::HintMaxLength || questions.givesAway(word))
        return {};
    const QString hint = hideEntry(word, character);
    return hint.count(Placeholder) == hint.size() ? QString() : hint;
}

// A character with several readings takes a lesson word only where the context
// rules read it as the sheet does (they know 长大 is zhǎng dà), then the polyphone
// table's word of that reading; never a word of the word list, which gives no
// readings: a word read with the first reading by default (目的 as "mù de") would
// contradict the pinyin over the box.
QString hintFor(const QString &character, const QString &syllable, const QStringList &preferredWords,
                QStringView wordsText, const Readings &readings, const SheetQuestions &questions)
{
    const bool polyphone = readings.polyphones.isPolyphone(character);
    for (const QString &word : preferredWords) {
        if (word.contains(character) && (!polyphone || readsAs(word, character, syllable, readings.dictionary))) {
            if (const QString hint = blanked(word, character, questions); !hint.isEmpty())
                return hint;
        }
    }
    if (polyphone)
        return blanked(polyphoneWord(character, syllable, readings.polyphones), character, questions);
    QString hint;
    Lexicon::forEachEntryContaining(wordsText, character, [&](const Lexicon::Hit &hit) {
        hint = blanked(hit.entry, character, questions);
        return hint.isEmpty();
    });
    return hint;
}
} // namespace

WorksheetSource WorksheetSource::make(const QString &title, const QStringList &texts,
                                      const PinyinDictionary &dictionary, QStringView wordsText,
                                      const QString &preferredWords)
{
    const QStringList preferred = lessonWords(preferredWords);
    WorksheetSource source{title, {}};
    SheetQuestions questions;
    for (const QString &text : texts) {
        const QStringList characters = hanCharacters(text);
        const QString kept = characters.join(QString());
        if (characters.isEmpty() || questions.entries.contains(kept))
            continue;
        questions.entries.insert(kept);
        if (characters.size() > 1)
            questions.words.append(kept);
        source.entries.append({characters, syllablesOf(characters, dictionary), QString()});
    }
    // The hints come once every question is known: no hint may be one of them.
    const Readings readings{dictionary};
    for (SheetEntry &entry : source.entries) {
        if (entry.characters.size() == 1)
            entry.hint =
                hintFor(entry.characters.first(), entry.syllables.first(), preferred, wordsText, readings, questions);
    }
    return source;
}

QString WorksheetSource::summary() const
{
    qsizetype characters = 0;
    for (const SheetEntry &entry : entries)
        characters += entry.characters.size() == 1 ? 1 : 0;
    // Every entry that is not a single character counts as a word: 15 entries with 12 single
    // characters give 12个字 and 3个词. A count of zero is left out.
    const qsizetype words = entries.size() - characters;
    QStringList parts;
    if (characters > 0)
        parts.append(QStringLiteral("%1个字").arg(characters));
    if (words > 0)
        parts.append(QStringLiteral("%1个词").arg(words));
    if (parts.isEmpty())
        parts.append(QStringLiteral("没有要写的字"));
    return title + QStringLiteral("：") + parts.join(QStringLiteral("、"));
}

QList<WorksheetSource::Character> WorksheetSource::distinctCharacters() const
{
    QList<Character> characters;
    QSet<QString> seen;
    for (const SheetEntry &entry : entries) {
        for (qsizetype i = 0; i < entry.characters.size(); ++i) {
            // The first reading wins: a polyphonic character that comes again with another
            // syllable gets no second item.
            if (!seen.contains(entry.characters[i])) {
                seen.insert(entry.characters[i]);
                characters.append({entry.characters[i], entry.syllables.value(i)});
            }
        }
    }
    return characters;
}
