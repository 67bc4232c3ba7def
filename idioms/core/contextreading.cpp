#include "contextreading.h"

#include <QList>

namespace {

// The text just before and just after the character; an empty side asks nothing.
struct Neighbours
{
    QStringView before;
    QStringView after;
};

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

const QList<DefaultReading> &DefaultReadings()
{
    static const QList<DefaultReading> readings = {
        {u'游', QStringLiteral("you2")}, {u'乐', QStringLiteral("le4")},
        {u'呱', QStringLiteral("gua1")}, {u'谁', QStringLiteral("shui2")},
        {u'行', QStringLiteral("xing2")}, {u'为', QStringLiteral("wei4")},
        {u'背', QStringLiteral("bei1")}, {u'重', QStringLiteral("zhong4")},
    };
    return readings;
}

QList<Neighbours> Before(std::initializer_list<QStringView> texts)
{
    QList<Neighbours> result;
    for (QStringView t : texts)
        result.append({t, {}});
    return result;
}

QList<Neighbours> After(std::initializer_list<QStringView> texts)
{
    QList<Neighbours> result;
    for (QStringView t : texts)
        result.append({{}, t});
    return result;
}

const QList<ContextRule> &ContextRules()
{
    static const QList<ContextRule> rules = {
        {u'重', After({u"庆", u"重"}), QStringLiteral("chong2")},
        {u'重', Before({u"重"}), QStringLiteral("chong2")},
        {u'见', {{u"低", u"牛"}}, QStringLiteral("xian4")},
        {u'相', After({u"片", u"机", u"册", u"纸"}), QStringLiteral("xiang4")},
        {u'相', Before({u"照"}), QStringLiteral("xiang4")},
        {u'相', Before({u"儿白"}), QStringLiteral("xiang4")},
        {u'看', After({u"弟", u"护", u"守", u"家", u"门", u"管", u"押"}), QStringLiteral("kan1")},
        {u'差', After({u"别", u"错", u"额", u"距"}), QStringLiteral("cha1")},
        {u'和', Before({u"暖"}), QStringLiteral("huo")},
        {u'和', Before({u"暖和"}), QStringLiteral("huo")},
        {u'为', After({u"异客", u"富不", u"法", u"害", u"难", u"人"}), QStringLiteral("wei2")},
        {u'为', {{u"难", u"情"}}, QStringLiteral("wei2")},
        {u'还', After({u"乡", u"俗", u"你", u"给", u"击", u"口", u"清", u"原"}), QStringLiteral("huan2")},
        {u'行', After({u"行", u"家", u"柳", u" 行", u"行柳"}), QStringLiteral("hang2")},
        {u'行', Before({u"行", u"银", u"这", u"那"}), QStringLiteral("hang2")},
        {u'行', Before({u"柳成", u"六十", u"行 "}), QStringLiteral("hang2")},
        {u'更', After({u"换", u"替"}), QStringLiteral("geng1")},
        {u'更', Before({u"三"}), QStringLiteral("geng1")},
        {u'调', After({u"皮", u"协", u"剂", u"色"}), QStringLiteral("tiao2")},
        {u'调', Before({u"空", u"协"}), QStringLiteral("tiao2")},
        {u'少', After({u"年", u"女", u"小", u"壮", u" 壮"}), QStringLiteral("shao4")},
        {u'少', {{u"方", u"时"}}, QStringLiteral("shao4")},
        {u'少', Before({u"年"}), QStringLiteral("shao4")},
        {u'圈', After({u"里啃", u"养"}), QStringLiteral("juan4")},
        {u'乐', After({u"器", u"曲"}), QStringLiteral("yue4")},
        {u'乐', Before({u"礼", u"音"}), QStringLiteral("yue4")},
        {u'乐', {{u"《", u"》"}}, QStringLiteral("yue4")},
        {u'削', After({u"皮", u"竹简", u"苹果"}), QStringLiteral("xiao1")},
        {u'了', Before({u"知"}), QStringLiteral("liao3")},
        {u'了', Before({u"飞不"}), QStringLiteral("liao3")},
        {u'背', After({u"向", u"叛", u"靠"}), QStringLiteral("bei4")},
        {u'背', Before({u"牛", u"向", u"违"}), QStringLiteral("bei4")},
        {u'背', Before({u"捶捶"}), QStringLiteral("bei4")},
        {u'长',
         After({u"上", u"成", u"大", u"着", u"得", u"在", u"幼", u"癣", u"出", u"高", u"个", u"肉",
                u"羊毛", u"了一", u"身体", u"脂膘", u"疙瘩", u"到蓝", u"了个", u"了几", u"眼皮",
                u"长到蓝"}),
         QStringLiteral("zhang3")},
        {u'长',
         Before({u"水里", u"快快", u"往上", u"弟于", u"消", u"成", u"兄", u"团"}),
         QStringLiteral("zhang3"), 2},
    };
    return rules;
}

// k is 1-based: the text before the character is text[0, k-1), after it text[k, end).
bool Matches(const Neighbours &n, QStringView text, qsizetype k)
{
    const qsizetype index = k - 1;
    if (!n.before.isEmpty()) {
        if (index < n.before.size() || text.mid(index - n.before.size(), n.before.size()) != n.before)
            return false;
    }
    if (!n.after.isEmpty()) {
        if (index + 1 + n.after.size() > text.size() || text.mid(index + 1, n.after.size()) != n.after)
            return false;
    }
    return true;
}

} // namespace

QString ContextReading(QChar ch, QStringView text, qsizetype k)
{
    QString reading;
    for (const DefaultReading &d : DefaultReadings()) {
        if (d.ch == ch)
            reading = d.reading;
    }
    for (const ContextRule &rule : ContextRules()) {
        if (rule.ch != ch || k <= rule.positionAbove)
            continue;
        for (const Neighbours &n : rule.anyOf) {
            if (Matches(n, text, k)) {
                reading = rule.reading;
                break;
            }
        }
    }
    return reading;
}
