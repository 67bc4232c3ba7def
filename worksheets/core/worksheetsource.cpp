#include "worksheetsource.h"

#include "lexicon.h"
#include "pinyindictionary.h"
#include "placeholder.h"
#include "textcharacters.h"
#include "textreading.h"

#include <QSet>

namespace {
bool isHan(const QString &character)
{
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
        syllables.resize(characters.size());
        return syllables;
    }
    QStringList syllables;
    for (const QString &c : characters)
        syllables.append(dictionary.pinyinOf(c));
    return syllables;
}

QString hintFor(const QString &character, const QStringList &preferredWords, QStringView wordsText)
{
    for (const QString &word : preferredWords) {
        if (word.contains(character) && word != character
            && charactersOf(word).size() <= WorksheetSource::HintMaxLength)
            return hideEntry(word, character);
    }
    QString hint;
    Lexicon::forEachEntryContaining(wordsText, character, [&](const Lexicon::Hit &hit) {
        if (charactersOf(hit.entry).size() > WorksheetSource::HintMaxLength)
            return true;
        hint = hideEntry(hit.entry, character);
        return false;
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
    QSet<QString> seen;
    for (const QString &text : texts) {
        const QStringList characters = hanCharacters(text);
        const QString kept = characters.join(QString());
        if (characters.isEmpty() || seen.contains(kept))
            continue;
        seen.insert(kept);
        const QString hint = characters.size() == 1 ? hintFor(kept, preferred, wordsText) : QString();
        source.entries.append({characters, syllablesOf(characters, dictionary), hint});
    }
    return source;
}

QString WorksheetSource::summary() const
{
    qsizetype characters = 0;
    for (const SheetEntry &entry : entries)
        characters += entry.characters.size() == 1 ? 1 : 0;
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
            if (!seen.contains(entry.characters[i])) {
                seen.insert(entry.characters[i]);
                characters.append({entry.characters[i], entry.syllables.value(i)});
            }
        }
    }
    return characters;
}
