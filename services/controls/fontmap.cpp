#include "fontmap.h"

#include <QHash>

namespace FontMap {

namespace {

// Families of Debian's font packages by style. Several are listed per style so the
// map still works when only some packages are installed; the Noto faces and
// Droid Sans Fallback come last because they cover every GB2312 character.
const QStringList SongFaces = {
    QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL SungtiL GB"),
};
const QStringList HeiFaces = {QStringLiteral("Noto Sans CJK SC")};
const QStringList KaiFaces = {
    QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL KaitiM GB"),
};
const QStringList CoverEverything = {
    QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
    QStringLiteral("Droid Sans Fallback"),
};

QStringList Then(QStringList first, const QStringList &rest)
{
    for (const QString &family : rest) {
        if (!first.contains(family))
            first.append(family);
    }
    return first;
}

const QHash<QString, QStringList> &Table()
{
    // No Debian package has a GB2312 font in the styles 隶书 (clerical script),
    // 幼圆 (rounded sans) or 仿宋 (imitation Song). The nearest styles, chosen so
    // that the six large characters of the stroke browser still show six
    // different faces: 隶书, a brush script, takes the second Kai face; 幼圆, a
    // thin rounded sans, takes the light Droid Sans Fallback before the heavier
    // Noto Sans; 仿宋, a thin Song, takes the light SungtiL Song before Noto Serif.
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("宋体"), Then(SongFaces, CoverEverything)},
        {QStringLiteral("宋体-方正超大字符集"), Then(SongFaces, CoverEverything)},
        {QStringLiteral("黑体"), Then(HeiFaces, CoverEverything)},
        {QStringLiteral("楷体_GB2312"), Then(KaiFaces, CoverEverything)},
        {QStringLiteral("楷体"), Then(KaiFaces, CoverEverything)},
        {QStringLiteral("隶书"), Then({QStringLiteral("AR PL KaitiM GB")}, Then(KaiFaces, CoverEverything))},
        {QStringLiteral("幼圆"), Then({QStringLiteral("Droid Sans Fallback")}, Then(HeiFaces, CoverEverything))},
        {QStringLiteral("仿宋_GB2312"), Then({QStringLiteral("AR PL SungtiL GB")}, Then(SongFaces, CoverEverything))},
    };
    return table;
}

} // namespace

QStringList TypefaceNames()
{
    QStringList names = Table().keys();
    names.sort();
    return names;
}

QStringList FamiliesFor(const QString &typeface)
{
    return Table().value(typeface);
}

void Install()
{
    const auto &table = Table();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (QFont::substitutes(it.key()) != it.value()) {
            QFont::removeSubstitutions(it.key());
            QFont::insertSubstitutions(it.key(), it.value());
        }
    }
}

QFont Font(const QString &typeface, qreal pointSize)
{
    QFont font(typeface);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace FontMap
