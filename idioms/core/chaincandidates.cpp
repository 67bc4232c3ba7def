/*
 * Collects the idioms that can follow a text, first by its last character, then by that
 * character's homophones. The constructor does the first part and fixes the list of homophones;
 * advance() then extends the same result until done(). chainCandidates() drives that walk to its
 * end without pausing.
 */
#include "chaincandidates.h"

#include "homophones.h"
#include "idiomlist.h"
#include "textreading.h"
#include "tonemarks.h"

namespace {
// The entries' texts are read afresh at every use: a search run between two pieces
// of a walk may rewrite the list's marks, which can move its storage.
QStringList idiomsStartingWith(const IdiomList &idioms, char16_t c)
{
    QStringList texts;
    for (qsizetype i : idioms.startingWith(c))
        texts.append(idioms.at(i).text);
    return texts;
}
} // namespace

ChainWalk::ChainWalk(QStringView text, const ChainSources &sources)
    : m_sources(sources)
{
    m_result.reading = textReading(text, sources.dictionary);
    if (text.isEmpty())
        return;
    const QStringView tail = text.last(1);
    const QString key = toneDigitForm(textReading(tail, sources.dictionary).trimmed());
    m_homophones = sources.homophones.homophones(key);
    m_result.candidates = idiomsStartingWith(sources.idioms, tail.front().unicode());
    // Seeding the set keeps the walk from repeating the first part; duplicates already inside that
    // part stay.
    m_taken = QSet<QString>(m_result.candidates.cbegin(), m_result.candidates.cend());
}

// Call only while done() is false: past the end, or with no homophones, the lookup would be out of
// range.
int ChainWalk::advance()
{
    ++m_element;
    // Two elements share a homophone: with three homophones, elements 1 to 6 read indexes 0, 0, 1,
    // 1, 2, 2 and return 16, 33, 50, 66, 83, 100.
    const QString &homophone = m_homophones.at((m_element - 1) / 2);
    const bool characterElement = (m_element % 2 == 1);
    if (characterElement && homophone.size() == 1) {
        for (const QString &idiom : idiomsStartingWith(m_sources.idioms, homophone.front().unicode())) {
            if (!m_taken.contains(idiom)) {
                m_taken.insert(idiom);
                m_result.candidates.append(idiom);
            }
        }
    }
    return static_cast<int>(m_element * 100 / elementCount());
}

ChainStepResult chainCandidates(QStringView text, const ChainSources &sources,
                                const std::function<void(const QString &, const QStringList &)> &onFirstPart,
                                const std::function<void(int)> &onProgress)
{
    ChainWalk walk(text, sources);
    onFirstPart(walk.result().reading, walk.result().candidates);
    while (!walk.done())
        onProgress(walk.advance());
    return walk.result();
}
