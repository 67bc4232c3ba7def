/*
 * Cuts the built-in stroke text into one string per stroke count and names each list.
 */
#include "strokelists.h"

#include "builtintables.h"

#include <array>

namespace StrokeLists {

QStringList builtIn()
{
    QStringList lists = BuiltInTables::strokeText().split(QStringLiteral("\r\n"));
    // Cuts surplus lines or pads with empty strings, so that indexes 0 to 25 are valid whatever
    // the text holds.
    lists.resize(Count);
    return lists;
}

QString caption(int list)
{
    static const std::array<const char16_t *, Count> captions = {
        u"一画",   u"二画",   u"三画",   u"四画",   u"五画",   u"六画",   u"七画",   u"八画",   u"九画",
        u"十画",   u"十一画", u"十二画", u"十三画", u"十四画", u"十五画", u"十六画", u"十七画", u"十八画",
        u"十九画", u"二十画", u"廿一画", u"廿二画", u"廿三画", u"廿四画", u"廿五画", u"廿六画",
    };
    if (list < 0 || list >= Count)
        return {};
    return QString::fromUtf16(captions[list]);
}

} // namespace StrokeLists
