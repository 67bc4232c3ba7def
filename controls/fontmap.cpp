#include "fontmap.h"

#include <QHash>

namespace FontMap {

namespace {

// Families of Debian's font packages by style. Several are listed per style so the
// map still works when only some packages are installed; the Noto faces and
// Droid Sans Fallback come last because they cover every GB2312 character.
const QStringList SongFaces = {
    QStringLiteral("Noto Serif CJK SC"),
    QStringLiteral("AR PL SungtiL GB"),
};
const QStringList HeiFaces = {QStringLiteral("Noto Sans CJK SC")};
const QStringList KaiFaces = {
    QStringLiteral("AR PL UKai CN"),
    QStringLiteral("AR PL KaitiM GB"),
};
const QStringList CoverEverything = {
    QStringLiteral("Noto Serif CJK SC"),
    QStringLiteral("Noto Sans CJK SC"),
    QStringLiteral("Droid Sans Fallback"),
};

QStringList then(QStringList first, const QStringList &rest)
{
    for (const QString &family : rest) {
        if (!first.contains(family))
            first.append(family);
    }
    return first;
}

const QHash<QString, QStringList> &table()
{
    // No Debian package has a GB2312 font in the styles 隶书 (clerical script),
    // 幼圆 (rounded sans) or 仿宋 (imitation Song). The nearest styles, chosen so
    // that the six large characters of the stroke browser still show six
    // different faces: 隶书, a brush script, takes the second Kai face; 幼圆, a
    // thin rounded sans, takes the light Droid Sans Fallback before the heavier
    // Noto Sans; 仿宋, a thin Song, takes the light SungtiL Song before Noto Serif.
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("宋体"), then(SongFaces, CoverEverything)},
        {QStringLiteral("宋体-方正超大字符集"), then(SongFaces, CoverEverything)},
        {QStringLiteral("黑体"), then(HeiFaces, CoverEverything)},
        {QStringLiteral("楷体_GB2312"), then(KaiFaces, CoverEverything)},
        {QStringLiteral("楷体"), then(KaiFaces, CoverEverything)},
        {QStringLiteral("隶书"), then({QStringLiteral("AR PL KaitiM GB")}, then(KaiFaces, CoverEverything))},
        {QStringLiteral("幼圆"), then({QStringLiteral("Droid Sans Fallback")}, then(HeiFaces, CoverEverything))},
        {QStringLiteral("仿宋_GB2312"), then({QStringLiteral("AR PL SungtiL GB")}, then(SongFaces, CoverEverything))},
    };
    return table;
}

} // namespace

QStringList typefaceNames()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}

QStringList familiesFor(const QString &typeface)
{
    return table().value(typeface);
}

void install()
{
    const auto &substitutions = table();
    for (auto it = substitutions.cbegin(); it != substitutions.cend(); ++it) {
        if (QFont::substitutes(it.key()) != it.value()) {
            QFont::removeSubstitutions(it.key());
            QFont::insertSubstitutions(it.key(), it.value());
        }
    }
}

QFont font(const QString &typeface, qreal pointSize)
{
    QFont font(typeface);
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace FontMap
