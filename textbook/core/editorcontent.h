#pragma once

#include "textbooklist.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the learner has in the editor of the textbook dialog.
struct EditorContent
{
    QString edition; // editionCombo
    QString grade; // gradeCombo
    QString lesson; // lessonEdit
    QString characters; // charactersEdit
    QString words; // wordsEdit

    friend bool operator==(const EditorContent &, const EditorContent &) = default;
};

namespace Editor {
// A saved row shown for editing; the enumeration comma "、" between entries goes.
EditorContent fromRow(const TextbookList &row);

// The message of the first check that fails, in the order the learner is asked to
// fill the editor; nothing when the content may be saved.
std::optional<QString> saveCheckFailure(const EditorContent &content);

// The set a save keeps. The local file has no escape for "|" or line breaks, so a
// typed "|" becomes the full-width "｜" and a run of line breaks one space (spaces
// already separate words, and the new-character box skips them among characters).
TextbookList setToSave(const EditorContent &content);

// Text handed to the new-character box: line breaks separate entries like spaces.
QString boxEntries(const QString &typed);

// The heading of the lesson's worksheet: edition, grade and lesson as far as they
// are filled in (the prompts count as empty), else "课本上的字".
QString sheetTitle(const EditorContent &content);
// What the worksheet asks for, in the box's order: each character, then each word.
QStringList sheetTexts(const EditorContent &content);
} // namespace Editor
