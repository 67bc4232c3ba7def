/*
 * Assembles the chain pane's HTML by plain concatenation in a fixed order: head, middle, reading
 * and idiom, links, ending, tail. A running and a finished step differ in the ending they pass,
 * and build() treats both alike.
 */
#include "chainpage.h"

namespace ChainPage {

PageFrame PageFrame::standard()
{
    // Tags opened in one piece are closed in a later one, so the three make a balanced table only
    // when joined in this order.
    return {
        QStringLiteral("<table cellspacing='0' cellpadding='0' width='661' border='0'><tr>"
                       "<td valign='top' width='1' height='183'><div align='right'></div></td>"
                       "<td width='660' height='183'><table cellspacing='0' cellpadding='0' width='630' "
                       "align='center' border='0'><tbody><tr><td colspan='4' height='53' "
                       "background='kesu01.gif' valign='bottom'><div align='center'>"),
        QStringLiteral("</div></td></tr><tr><td colspan='4' height='148'><table width='100%' "
                       "cellpadding='0' cellspacing='0' border='0'><tr><td background='kesu02.gif' "
                       "height='148'><table width='100%' cellpadding='0' cellspacing='0' border='0'>"
                       "<tr><td width='10%'></td><td width='88%'><div align='center'>"),
        QStringLiteral("</div></td><td width='5%'>\u3000</td></tr></table></td></tr></table></td>"
                       "</tr></tbody></table></td></tr></table>"),
    };
}

QString waitingNote()
{
    return QStringLiteral("<BR><BR>正在查找同音字开头的成语......<BR>请稍等......")
        + QStringLiteral("<BR>").repeated(25);
}

QString finalEnding()
{
    return QStringLiteral("<BR>").repeated(28);
}

QString build(const PageFrame &frame, const QString &idiom, const QString &reading, const QStringList &candidates,
              const QString &ending, int fontSize)
{
    const QString size = QString::number(fontSize);
    QString page = frame.head;
    page += QStringLiteral("<font face=黑体 color= size=") + size + QStringLiteral("></font>");
    page += frame.middle;
    page += QStringLiteral("<br><font face=黑体 color= size=") + size + QStringLiteral("><BR>");
    // Closes the font element opened just above, so the links below do not take its size.
    page +=
        reading.toHtmlEscaped() + QStringLiteral("<br>") + idiom.toHtmlEscaped() + QStringLiteral("</font><BR><BR>");
    // An empty list writes no links; a candidate that occurs twice gets two.
    for (const QString &candidate : candidates)
        page += QStringLiteral("<a href=#>") + candidate.toHtmlEscaped() + QStringLiteral("</a><br>");
    // Unlike the texts above, the ending goes in as markup without escaping, so it must not carry
    // text the learner typed.
    page += ending;
    page += frame.tail;
    return page;
}

} // namespace ChainPage
