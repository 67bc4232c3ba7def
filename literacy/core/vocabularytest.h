#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class CharacterInventory;
class RandomSource;

// The vocabulary-size test: 7 characters drawn from each of the 13 frequency tiers,
// asked one at a time; every "认识" counts for 74 characters of the estimate. The
// state lives for the whole run (the window only shows it) and is never saved.
class VocabularyTest
{
public:
    static constexpr int DrawsPerTier = 7;
    static constexpr int SampleCount = 91;
    static constexpr int EstimateFactor = 74;

    // What the window shows after an answer.
    struct Step
    {
        QString caption; // "你认识…个字！"
        bool finished = false; // the 91st answer: the result is announced
        QString character; // the next character (empty when finished)
        QString positionLabel; // "第n个字" of the next character (empty when finished)
    };

    // Draws a fresh sample and forgets the previous test. Within each tier the
    // place k = floor(r × tier size) counts from the tier's most frequent character,
    // the order of the frequency browser's lists.
    void start(const CharacterInventory &inventory, RandomSource &random);

    // Records the answer to the character on screen and moves on. Nothing happens
    // (no value) unless a test is running: before the first start and after the
    // 91st answer an answer has nothing to count.
    std::optional<Step> submit(bool known);

    // A test has been started and not all of its characters are answered.
    bool isRunning() const;
    // 1-based place of the character on screen; 0 before the first start.
    int position() const { return m_position; }
    int knownCount() const { return m_knownCount; }
    const QStringList &samples() const { return m_samples; }
    // The character on screen, empty when none.
    QString current() const;

    // "你认识" + knownCount × 74 + "个字！"
    QString caption() const;
    // "第n个字"
    static QString positionLabel(int position);

private:
    QStringList m_samples;
    int m_position = 0;
    int m_knownCount = 0;
};
