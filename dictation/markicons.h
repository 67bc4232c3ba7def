#pragma once

#include "boarditem.h"

#include <QIcon>

// The small icons of the tier lists: 16×16 squares, yellow, green, red and blue for
// MarkPlain to MarkBlue. The icon list also holds a magenta dot that no mark uses.
namespace MarkIcons {
constexpr int Size = 16;
// Null for MarkUnset.
QIcon forMark(Mark mark);
QIcon magentaDot();
} // namespace MarkIcons
