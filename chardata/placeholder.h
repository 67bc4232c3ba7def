#pragma once

#include "textcharacters.h"

#include <QString>

// The entry a learner is to write is blanked as "○": in every word, idiom and poem
// line dictation shows before the reveal, and in the hint words of a worksheet.
inline const QString Placeholder = QStringLiteral("○");

// Every occurrence of entry becomes as many "○" as the entry has characters.
QString hideEntry(const QString &text, const QString &entry);

// The "○" of text become the entry's characters in order, starting again with the
// first after the last. An empty entry changes nothing.
QString fillEntry(const QString &text, const QString &entry);
