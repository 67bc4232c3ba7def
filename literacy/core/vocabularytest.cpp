/*
 * Draws 91 characters, seven per frequency tier, and steps through them as answers arrive, turning
 * the number known into an estimate of vocabulary size.
 */
#include "vocabularytest.h"

#include "characterinventory.h"
#include "randomsource.h"

void VocabularyTest::start(const CharacterInventory &inventory, RandomSource &random)
{
    m_samples.clear();
    m_knownCount = 0;
    for (int tier = 0; tier < CharacterInventory::TierCount; ++tier) {
        const int mostFrequent = CharacterInventory::tierRange(tier).first;
        const int size = CharacterInventory::tierSize(tier);
        // The offset is subtracted because characters get rarer as the inventory number falls
        // within a tier. Draws are independent, so one character can come up twice.
        for (int draw = 0; draw < DrawsPerTier; ++draw)
            m_samples.append(inventory.character(mostFrequent - random.below(size)));
    }
    m_position = 1;
}

std::optional<VocabularyTest::Step> VocabularyTest::submit(bool known)
{
    if (!isRunning())
        return std::nullopt;
    // Advancing first means caption and next character reflect this answer: 50 known give 3700.
    // The 91st answer leaves m_position at 92, which ends the run.
    const int answered = m_position++;
    if (known)
        ++m_knownCount;
    Step step;
    step.caption = caption();
    step.finished = answered == SampleCount;
    if (!step.finished) {
        step.character = current();
        step.positionLabel = positionLabel(m_position);
    }
    return step;
}

bool VocabularyTest::isRunning() const
{
    return m_position >= 1 && m_position <= SampleCount;
}

QString VocabularyTest::current() const
{
    return isRunning() ? m_samples.value(m_position - 1) : QString();
}

QString VocabularyTest::caption() const
{
    return QStringLiteral("你认识%1个字！").arg(m_knownCount * EstimateFactor);
}

QString VocabularyTest::positionLabel(int position)
{
    return QStringLiteral("第%1个字").arg(position);
}
