// The markup of the chain page.
#include "chainpage.h"

#include <QtTest>

// Compares the markup that ChainPage returns with literal strings. A page is put together from
// three frame parts, a reading, an idiom, its links and an ending, so the first test passes
// bracketed marker words as the frame to show where each part lands. The standard frame is checked
// by its start, its end and one cell. The last test feeds in characters that mean something in
// HTML and looks for their escaped form.
class TestChainPage : public QObject
{
    Q_OBJECT
private slots:
    void pageOfAKnownStep()
    {
        const ChainPage::PageFrame frame{QStringLiteral("[head]"), QStringLiteral("[middle]"),
                                         QStringLiteral("[tail]")};
        // The reading comes before the idiom in the page, although build takes them the other way
        // round. The ending goes between the last link and the tail of the frame.
        const QString page =
            ChainPage::build(frame, QStringLiteral("一心一意"), QStringLiteral("yī xīn yī yì "),
                             {QStringLiteral("意气风发"), QStringLiteral("亿万富翁")}, ChainPage::finalEnding());
        QCOMPARE(page,
                 QStringLiteral("[head]<font face=黑体 color= size=6></font>[middle]"
                                "<br><font face=黑体 color= size=6><BR>yī xīn yī yì <br>一心一意</font><BR><BR>"
                                "<a href=#>意气风发</a><br><a href=#>亿万富翁</a><br>"
                                "<BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR>"
                                "<BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR>[tail]"));
    }

    void waitingNote()
    {
        QCOMPARE(ChainPage::waitingNote(),
                 QStringLiteral("<BR><BR>正在查找同音字开头的成语......<BR>请稍等......<BR><BR><BR><BR><BR><BR>"
                                "<BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR><BR>"));
    }

    void standardFrame()
    {
        const ChainPage::PageFrame frame = ChainPage::PageFrame::standard();
        QVERIFY(
            frame.head.startsWith(QStringLiteral("<table cellspacing='0' cellpadding='0' width='661' border='0'>")));
        QVERIFY(frame.head.endsWith(QStringLiteral("background='kesu01.gif' valign='bottom'><div align='center'>")));
        QVERIFY(frame.middle.contains(QStringLiteral("<td background='kesu02.gif' height='148'>")));
        QCOMPARE(frame.tail,
                 QStringLiteral("</div></td><td width='5%'>\u3000</td></tr></table></td></tr></table></td>"
                                "</tr></tbody></table></td></tr></table>"));
    }

    void typedMarkupIsShownAsText()
    {
        // With an empty frame and a null ending, an img or script tag in the page could come only
        // from the three typed values.
        const ChainPage::PageFrame frame{};
        const QString page = ChainPage::build(frame, QStringLiteral("<img src=x onerror=alert(1)>"),
                                              QStringLiteral("\"&"), {QStringLiteral("<script>x</script>")}, QString());
        QVERIFY(!page.contains(QStringLiteral("<img")));
        QVERIFY(!page.contains(QStringLiteral("<script")));
        QVERIFY(page.contains(QStringLiteral("&quot;&amp;<br>&lt;img src=x onerror=alert(1)&gt;</font>")));
        QVERIFY(page.contains(QStringLiteral("<a href=#>&lt;script&gt;x&lt;/script&gt;</a><br>")));
    }
};

// The tests handle nothing but strings, so no application object is created.
QTEST_APPLESS_MAIN(TestChainPage)
#include "tst_chainpage.moc"
