/*
 * Picks a reading for a polyphonic character from two fixed tables. contextReading() starts from
 * the character's default, if it has one, and then lets each rule for that character replace it
 * when matches() finds the rule's neighbours around position k. The tables hold the language
 * knowledge and the functions only the matching, so a new case normally means a new table row.
 */
#include "contextreading.h"

#include <QList>

namespace {

// The text just before and just after the character; an empty side asks nothing.
struct Neighbours
{
    // Views, not copies: the texts must outlive the rule table, which string literals do.
    QStringView before;
    QStringView after;
};

// Neighbours given on both sides must both be there: 见 reads "xian4" only between 低 and 牛.
struct ContextRule
{
    char16_t ch;
    // Any one of these neighbourhoods selects the reading.
    QList<Neighbours> anyOf;
    QString reading;
    // Some rules ask for more text before the character than their neighbours
    // show ("k > 2 and previous is 消").
    qsizetype positionAbove = 0;
};

struct DefaultReading
{
    char16_t ch;
    QString reading;
};

// A character missing here, such as 长, starts with an empty reading and needs a matching rule to
// get one.
const QList<DefaultReading> &defaultReadings()
{
    static const QList<DefaultReading> readings = {
        {u'游', QStringLiteral("you2")},  {u'乐', QStringLiteral("le4")},    {u'呱', QStringLiteral("gua1")},
        {u'谁', QStringLiteral("shui2")}, {u'行', QStringLiteral("xing2")},  {u'为', QStringLiteral("wei4")},
        {u'背', QStringLiteral("bei1")},  {u'重', QStringLiteral("zhong4")},
    };
    return readings;
}

// Makes one alternative per text, each with an empty side after the character, so the texts are
// choices and not a sequence.
QList<Neighbours> before(std::initializer_list<QStringView> texts)
{
    QList<Neighbours> result;
    for (QStringView t : texts)
        result.append({t, {}});
    return result;
}

QList<Neighbours> after(std::initializer_list<QStringView> texts)
{
    QList<Neighbours> result;
    for (QStringView t : texts)
        result.append({{}, t});
    return result;
}

const QList<ContextRule> &contextRules()
{
    // Built once, on first use. The rules for one character all give the same reading in this
    // table, so their order starts to matter only when a character gets two different ones.
    static const QList<ContextRule> rules = {
        {u'重', after({u"庆", u"重"}), QStringLiteral("chong2")},
        {u'重', before({u"重"}), QStringLiteral("chong2")},
        {u'见', {{u"低", u"牛"}}, QStringLiteral("xian4")},
        {u'相', after({u"片", u"机", u"册", u"纸"}), QStringLiteral("xiang4")},
        {u'相', before({u"照"}), QStringLiteral("xiang4")},
        {u'相', before({u"儿白"}), QStringLiteral("xiang4")},
        {u'看', after({u"弟", u"护", u"守", u"家", u"门", u"管", u"押"}), QStringLiteral("kan1")},
        {u'差', after({u"别", u"错", u"额", u"距"}), QStringLiteral("cha1")},
        {u'和', before({u"暖"}), QStringLiteral("huo")},
        {u'和', before({u"暖和"}), QStringLiteral("huo")},
        {u'为', after({u"异客", u"富不", u"法", u"害", u"难", u"人"}), QStringLiteral("wei2")},
        {u'为', {{u"难", u"情"}}, QStringLiteral("wei2")},
        {u'还', after({u"乡", u"俗", u"你", u"给", u"击", u"口", u"清", u"原"}), QStringLiteral("huan2")},
        {u'行', after({u"行", u"家", u"柳", u" 行", u"行柳"}), QStringLiteral("hang2")},
        {u'行', before({u"行", u"银", u"这", u"那"}), QStringLiteral("hang2")},
        {u'行', before({u"柳成", u"六十", u"行 "}), QStringLiteral("hang2")},
        {u'更', after({u"换", u"替"}), QStringLiteral("geng1")},
        {u'更', before({u"三"}), QStringLiteral("geng1")},
        {u'调', after({u"皮", u"协", u"剂", u"色"}), QStringLiteral("tiao2")},
        {u'调', before({u"空", u"协"}), QStringLiteral("tiao2")},
        {u'少', after({u"年", u"女", u"小", u"壮", u" 壮"}), QStringLiteral("shao4")},
        {u'少', {{u"方", u"时"}}, QStringLiteral("shao4")},
        {u'少', before({u"年"}), QStringLiteral("shao4")},
        {u'圈', after({u"里啃", u"养"}), QStringLiteral("juan4")},
        {u'乐', after({u"器", u"曲"}), QStringLiteral("yue4")},
        {u'乐', before({u"礼", u"音"}), QStringLiteral("yue4")},
        {u'乐', {{u"《", u"》"}}, QStringLiteral("yue4")},
        {u'削', after({u"皮", u"竹简", u"苹果"}), QStringLiteral("xiao1")},
        {u'了', before({u"知"}), QStringLiteral("liao3")},
        {u'了', before({u"飞不"}), QStringLiteral("liao3")},
        {u'背', after({u"向", u"叛", u"靠"}), QStringLiteral("bei4")},
        {u'背', before({u"牛", u"向", u"违"}), QStringLiteral("bei4")},
        {u'背', before({u"捶捶"}), QStringLiteral("bei4")},
        {u'长',
         after({u"上", u"成",   u"大",   u"着",   u"得",   u"在",   u"幼",   u"癣",   u"出",   u"高",   u"个",
                u"肉", u"羊毛", u"了一", u"身体", u"脂膘", u"疙瘩", u"到蓝", u"了个", u"了几", u"眼皮", u"长到蓝"}),
         QStringLiteral("zhang3")},
        {u'长', before({u"水里", u"快快", u"往上", u"弟于", u"消", u"成", u"兄", u"团"}), QStringLiteral("zhang3"), 2},
    };
    return rules;
}

// k is 1-based: the text before the character is text[0, k-1), after it text[k, end).
// A position outside the text has no neighbours to match; checked first, so the
// arithmetic below stays in range.
bool matches(const Neighbours &n, QStringView text, qsizetype k)
{
    if (k < 1 || k > text.size())
        return false;
    const qsizetype index = k - 1;
    // The length test comes first so that mid() never starts below zero. In 音乐 at k = 2, index is
    // 1 and the one character before it is 音, so 乐 reads "yue4".
    if (!n.before.isEmpty()) {
        if (index < n.before.size() || text.mid(index - n.before.size(), n.before.size()) != n.before)
            return false;
    }
    // In 长大 at k = 1 the text after starts at index 1, and 0 + 1 + 1 does not exceed the size 2,
    // so 大 is compared.
    if (!n.after.isEmpty()) {
        if (index + 1 + n.after.size() > text.size() || text.mid(index + 1, n.after.size()) != n.after)
            return false;
    }
    return true;
}

} // namespace

QString contextReading(QChar ch, QStringView text, qsizetype k)
{
    QString reading;
    for (const DefaultReading &d : defaultReadings()) {
        if (d.ch == ch)
            reading = d.reading;
    }
    for (const ContextRule &rule : contextRules()) {
        // The limit is compared with k itself: 消长 at k = 2 is passed over by the rule that asks
        // for more than 2, while 抵消长 at k = 3 reaches it.
        if (rule.ch != ch || k <= rule.positionAbove)
            continue;
        for (const Neighbours &n : rule.anyOf) {
            if (matches(n, text, k)) {
                reading = rule.reading;
                // Ends only this rule's alternatives; the later rules still run.
                break;
            }
        }
    }
    return reading;
}
