#include "chaingame.h"

#include "chaincandidates.h"
#include "chainpage.h"
#include "pinyindictionary.h"

namespace {
QString progressText(int percent)
{
    return QStringLiteral("查询进度到%1%").arg(percent);
}
} // namespace

ChainGame::ChainGame(IdiomList idioms, const PinyinDictionary &dictionary, const HomophoneIndex &homophones,
                     ChainFrontEnd &frontEnd)
    : m_idioms(std::move(idioms))
    , m_dictionary(dictionary)
    , m_homophones(homophones)
    , m_frontEnd(frontEnd)
{
}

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
    m_frontEnd.handlePendingEvents();
    chainStep(focusedText);
}

void ChainGame::search(const QString &text)
{
    if (text.isEmpty())
        return;
    const int count = m_idioms.markMatches(text);
    m_frontEnd.marksChanged();
    m_frontEnd.lookUp(text);
    m_frontEnd.handlePendingEvents();
    chainStep(text);
    m_frontEnd.inform(count > 0 ? QStringLiteral("搜索到了%1个结果。已经用红色字体标注了搜索结果").arg(count)
                                : QStringLiteral("没有搜索到任何结果"));
}

void ChainGame::chainStep(QString text)
{
    const ChainPage::PageFrame frame = ChainPage::PageFrame::standard();
    const ChainSources sources{m_idioms, m_dictionary, m_homophones};
    const ChainStepResult result = chainCandidates(
        text, sources,
        [&](const QString &reading, const QStringList &firstPart) {
            m_frontEnd.writeChainPage(ChainPage::build(frame, text, reading, firstPart, ChainPage::waitingNote()));
        },
        [&](int percent) {
            m_frontEnd.showStatus(progressText(percent));
            m_frontEnd.handlePendingEvents();
        });
    m_frontEnd.showStatus(progressText(100));
    m_frontEnd.writeChainPage(ChainPage::build(frame, text, result.reading, result.candidates, ChainPage::finalEnding()));
}
