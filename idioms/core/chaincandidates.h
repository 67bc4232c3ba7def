#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class HomophoneIndex;
class IdiomList;
class PinyinDictionary;

// What one chain step reads. Between its pieces of work the walk reads them afresh
// and holds no reference into their storage, so a search or another step may run
// in between.
struct ChainSources
{
    const IdiomList &idioms;
    const PinyinDictionary &dictionary;
    const HomophoneIndex &homophones;
};

struct ChainStepResult
{
    QString reading;
    QStringList candidates;
};

// One step of the chain from text, done a piece at a time: made, it holds the
// idioms that begin with text's last character (each as often as the list holds
// it, the first part); each advance() then takes one element of the homophone walk,
// which visits each homophone of that character followed by an empty element, and
// adds the idioms beginning with the homophone, none of them twice.
class ChainWalk
{
public:
    ChainWalk(QStringView text, const ChainSources &sources);

    const ChainStepResult &result() const { return m_result; }
    bool done() const { return m_element >= elementCount(); }
    // Takes the next element and returns the progress so far, element * 100 / (2h).
    int advance();

private:
    qsizetype elementCount() const { return 2 * m_homophones.size(); }

    ChainSources m_sources;
    ChainStepResult m_result;
    QStringList m_homophones;
    QSet<QString> m_taken;
    qsizetype m_element = 0;
};

// The whole walk at once: onFirstPart(reading, firstPart) runs once the first part
// is known, onProgress(percent) after each element.
ChainStepResult chainCandidates(QStringView text, const ChainSources &sources,
                                const std::function<void(const QString &, const QStringList &)> &onFirstPart,
                                const std::function<void(int)> &onProgress);
