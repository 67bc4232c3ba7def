#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class HomophoneIndex;
class IdiomList;
class PinyinDictionary;

// What one chain step reads. After each callback the step reads them afresh and
// holds no reference into their storage, so a search or another step may run
// inside a callback.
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

// One step of the chain from text: the idioms that begin with its last character
// (each as often as the list holds it), then those that begin with a homophone of
// it, none of the latter twice. onFirstPart(reading, firstPart) runs once the first
// part is known; the homophone walk then visits each homophone followed by an empty
// element and calls onProgress(i * 100 / (2h)) after each of the 2h elements.
ChainStepResult chainCandidates(QStringView text, const ChainSources &sources,
                                const std::function<void(const QString &, const QStringList &)> &onFirstPart,
                                const std::function<void(int)> &onProgress);
