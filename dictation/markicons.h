#pragma once

#include "boarditem.h"

#include <QIcon>

// The small icons of the tier lists: 16×16 squares, yellow, green, red and blue for
// MarkPlain to MarkBlue.
namespace MarkIcons {
constexpr int Size = 16;
// Null for MarkUnset.
QIcon forMark(Mark mark);
} // namespace MarkIcons
