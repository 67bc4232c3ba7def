/*
 * Runs chain steps as a stack of small pieces of work that take turns with the window's events.
 * Picking an idiom, following a link and searching each push a step; runPieces() works on the top
 * one until a pause is requested, and continueWork() resumes from there. Steps below stay
 * untouched until those above are popped, so one flag for a pending pause serves them all.
 */
#include "chaingame.h"

#include "chainpage.h"
#include "pinyindictionary.h"

#include <utility>

namespace {
QString progressText(int percent)
{
    // Only %1 is a placeholder; the last percent sign is kept, so 33 ends the text in "33%".
    return QStringLiteral("查询进度到%1%").arg(percent);
}
} // namespace

ChainGame::ChainGame(IdiomList idioms, const PinyinDictionary &dictionary, const HomophoneIndex &homophones,
                     ChainFrontEnd &frontEnd)
    : m_idioms(std::move(idioms))
    , m_dictionary(dictionary)
    , m_homophones(homophones)
    , m_frontEnd(frontEnd)
{ }

void ChainGame::pickIdiom(const QString &idiom)
{
    m_frontEnd.lookUp(idiom);
    chainStep(idiom);
}

void ChainGame::followLink(const QString &focusedTag, const QString &focusedText)
{
    if (focusedTag.toLower() != QStringLiteral("a"))
        return;
    m_frontEnd.lookUp(focusedText);
    // Only queued here: the first piece runs from continueWork(), unlike in pickIdiom(), which can
    // start its step at once.
    m_steps.push_back(Step{focusedText, std::nullopt, std::nullopt});
    waitForEvents();
}

void ChainGame::search(const QString &text)
{
    if (text.isEmpty())
        return;
    const int count = m_idioms.markMatches(text);
    m_frontEnd.marksChanged();
    m_frontEnd.lookUp(text);
    // The finished message travels with its step, so a later search cannot change the count this
    // one reports.
    m_steps.push_back(Step{text,
                           count > 0 ? QStringLiteral("搜索到了%1个结果。已经用红色字体标注了搜索结果").arg(count)
                                     : QStringLiteral("没有搜索到任何结果"),
                           std::nullopt});
    waitForEvents();
}

void ChainGame::chainStep(const QString &text)
{
    m_steps.push_back(Step{text, std::nullopt, std::nullopt});
    runPieces();
}

void ChainGame::continueWork()
{
    // Cleared first, since runPieces() does nothing while the flag is set.
    m_waitingForEvents = false;
    runPieces();
}

void ChainGame::waitForEvents()
{
    // One request at a time: the steps below the newest wait with it.
    if (!std::exchange(m_waitingForEvents, true))
        m_frontEnd.continueLater();
}

void ChainGame::runPieces()
{
    while (!m_steps.empty() && !m_waitingForEvents)
        runPiece();
}

void ChainGame::runPiece()
{
    const ChainPage::PageFrame frame = ChainPage::PageFrame::standard();
    Step &step = m_steps.back();
    if (!step.walk) {
        step.walk.emplace(step.text, ChainSources{m_idioms, m_dictionary, m_homophones});
        const ChainStepResult &firstPart = step.walk->result();
        m_frontEnd.writeChainPage(
            ChainPage::build(frame, step.text, firstPart.reading, firstPart.candidates, ChainPage::waitingNote()));
    }
    // One element is taken per run, and the run that writes the opening page also takes the first.
    // Without homophones the step goes straight on to its final page.
    if (!step.walk->done()) {
        m_frontEnd.showStatus(progressText(step.walk->advance()));
        waitForEvents();
        return;
    }
    // Out of the list first: the learner may start another step while the
    // report's message box is open.
    const Step ended = std::move(m_steps.back());
    m_steps.pop_back();
    const ChainStepResult &result = ended.walk->result();
    m_frontEnd.showStatus(progressText(100));
    m_frontEnd.writeChainPage(
        ChainPage::build(frame, ended.text, result.reading, result.candidates, ChainPage::finalEnding()));
    if (ended.report)
        m_frontEnd.inform(*ended.report);
}
