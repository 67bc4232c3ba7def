#include "chaingame.h"

#include "chaincandidates.h"
#include "chainpage.h"
#include "pinyindictionary.h"

namespace {
QString ProgressText(int percent)
{
    return QStringLiteral("查询进度到%1%").arg(percent);
}
} // namespace

ChainGame::ChainGame(IdiomList idioms, const PinyinDictionary &dictionary, ChainFrontEnd &frontEnd)
    : m_idioms(std::move(idioms))
    , m_dictionary(dictionary)
    , m_frontEnd(frontEnd)
{
    // Built now rather than on the first click, which would otherwise wait for it.
    homophones();
}

void ChainGame::PickIdiom(const QString &idiom)
{
    m_frontEnd.LookUp(idiom);
    ChainStep(idiom);
}

void ChainGame::FollowLink(const QString &focusedTag, const QString &focusedText)
{
    if (focusedTag.toLower() != QStringLiteral("a"))
        return;
    m_frontEnd.LookUp(focusedText);
    m_frontEnd.HandlePendingEvents();
    ChainStep(focusedText);
}

void ChainGame::Search(const QString &text)
{
    if (text.isEmpty())
        return;
    const int count = m_idioms.MarkMatches(text);
    m_frontEnd.MarksChanged();
    m_frontEnd.LookUp(text);
    m_frontEnd.HandlePendingEvents();
    ChainStep(text);
    m_frontEnd.Inform(count > 0 ? QStringLiteral("搜索到了%1个结果。已经用红色字体标注了搜索结果").arg(count)
                                : QStringLiteral("没有搜索到任何结果"));
}

void ChainGame::ChainStep(QString text)
{
    const ChainPage::PageFrame frame = ChainPage::PageFrame::Standard();
    // Held for the whole step: a step started from a callback may rebuild the index.
    const std::shared_ptr<const HomophoneIndex> index = homophones();
    const ChainSources sources{m_idioms, m_dictionary, *index};
    const ChainStepResult result = ChainCandidates(
        text, sources,
        [&](const QString &reading, const QStringList &firstPart) {
            m_frontEnd.WriteChainPage(ChainPage::Build(frame, text, reading, firstPart, ChainPage::WaitingNote()));
        },
        [&](int percent) {
            m_frontEnd.ShowStatus(ProgressText(percent));
            m_frontEnd.HandlePendingEvents();
        });
    m_frontEnd.ShowStatus(ProgressText(100));
    m_frontEnd.WriteChainPage(ChainPage::Build(frame, text, result.reading, result.candidates, ChainPage::FinalEnding()));
}

std::shared_ptr<const HomophoneIndex> ChainGame::homophones()
{
    if (!m_homophones || !m_homophones->IsBuiltFrom(m_dictionary.str1str()))
        m_homophones = std::make_shared<const HomophoneIndex>(m_dictionary.str1str());
    return m_homophones;
}
