#include "chaincandidates.h"

#include "homophones.h"
#include "idiomlist.h"
#include "textreading.h"
#include "tonemarks.h"

#include <QSet>

namespace {
// The entries' texts are read afresh at every use: a search run from a callback
// may rewrite the list's marks, which can move its storage.
QStringList idiomsStartingWith(const IdiomList &idioms, char16_t c)
{
    QStringList texts;
    for (qsizetype i : idioms.startingWith(c))
        texts.append(idioms.at(i).text);
    return texts;
}
} // namespace

ChainStepResult chainCandidates(QStringView text, const ChainSources &sources,
                                const std::function<void(const QString &, const QStringList &)> &onFirstPart,
                                const std::function<void(int)> &onProgress)
{
    ChainStepResult result;
    result.reading = textReading(text, sources.dictionary);
    if (text.isEmpty()) {
        onFirstPart(result.reading, {});
        return result;
    }
    const QStringView tail = text.last(1);
    const QString key = toneDigitForm(textReading(tail, sources.dictionary).trimmed());
    const QStringList homophones = sources.homophones.homophones(key);

    result.candidates = idiomsStartingWith(sources.idioms, tail.front().unicode());
    onFirstPart(result.reading, result.candidates);

    QSet<QString> taken(result.candidates.cbegin(), result.candidates.cend());
    const qsizetype elements = 2 * homophones.size();
    for (qsizetype i = 1; i <= elements; ++i) {
        const QString &homophone = homophones.at((i - 1) / 2);
        const bool characterElement = (i % 2 == 1);
        if (characterElement && homophone.size() == 1) {
            for (const QString &idiom : idiomsStartingWith(sources.idioms, homophone.front().unicode())) {
                if (!taken.contains(idiom)) {
                    taken.insert(idiom);
                    result.candidates.append(idiom);
                }
            }
        }
        onProgress(static_cast<int>(i * 100 / elements));
    }
    return result;
}
