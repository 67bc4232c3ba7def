#pragma once

#include <QStringList>

// The 26 stroke-count lists: list k (0 to 25) holds every inventory character of
// k + 1 strokes, in the stored order.
namespace StrokeLists {
constexpr int Count = 26;
QStringList builtIn();
// "一画" ... "廿六画"
QString caption(int list);
} // namespace StrokeLists
