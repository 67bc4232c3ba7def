#pragma once

#include "textbooklist.h"

#include <QString>

#include <optional>

// What the learner has in the editor of the textbook dialog.
struct EditorContent
{
    QString edition;    // Combo1
    QString grade;      // Combo2
    QString lesson;     // Text2
    QString characters; // Text1
    QString words;      // Text3

    friend bool operator==(const EditorContent &, const EditorContent &) = default;
};

namespace Editor {
// A saved row shown for editing; the enumeration comma "、" between entries goes.
EditorContent FromRow(const TextbookList &row);

// The message of the first check that fails, in the order the learner is asked to
// fill the editor; nothing when the content may be saved.
std::optional<QString> SaveCheckFailure(const EditorContent &content);

// The set a save keeps. The local file has no escape for "|" or line breaks, so a
// typed "|" becomes the full-width "｜" and a run of line breaks one space (spaces
// already separate words, and the new-character box skips them among characters).
TextbookList SetToSave(const EditorContent &content);

// Text handed to the new-character box: line breaks separate entries like spaces.
QString BoxEntries(const QString &typed);
} // namespace Editor
