#pragma once

#include <QString>
#include <QStringList>

// The markup written into the chain pane for one step: the page frame around a
// title, the reading and the idiom, one link per candidate idiom and an ending.
namespace ChainPage {

inline constexpr int PageFontSize = 6;

// The three fixed pieces of the frame; its background images lie beside help.htm.
struct PageFrame
{
    QString head;
    QString middle;
    QString tail;
    static PageFrame standard();
};

// While homophones are still being searched for.
QString waitingNote();
// Once the step has finished.
QString finalEnding();

// The page for idiom with its reading and candidates. The reading, the idiom and
// every link text are escaped for HTML: they come from what the learner typed and
// from the idiom file, and markup in them must show as text, never run in the pane.
// A link's text as the pane reads it back is the candidate itself.
QString build(const PageFrame &frame, const QString &idiom, const QString &reading, const QStringList &candidates,
              const QString &ending, int fontSize = PageFontSize);

} // namespace ChainPage
