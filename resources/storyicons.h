#pragma once

#include <QIcon>

// The pictures of the story tree: a closed book for a collection, a page for a
// story, and a page with a bookmark for the story selected.
namespace StoryIcons {
QIcon group();
// Carries its selected picture as the icon's Selected mode.
QIcon item();
} // namespace StoryIcons
