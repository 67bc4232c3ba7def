#pragma once

#include <QString>
#include <QStringList>

// The drop-down choices of the editor. Any other typed text is accepted too; the
// prompts are what the combos show until something is chosen.
namespace TextbookChoices {
inline const QString EditionPrompt = QStringLiteral("请选择教材");
inline const QString GradePrompt = QStringLiteral("请选择年级");

// The 17 editions, in the order offered.
const QStringList &editions();
// The 24 grades and terms, from the first primary year to the last senior year.
const QStringList &grades();
} // namespace TextbookChoices
