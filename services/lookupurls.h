#pragma once

#include <QString>

struct Settings;

// Each UTF-16 code unit of 0x80 and above becomes its UTF-8 bytes as "%XX" (upper
// case); everything below 0x80 passes through unchanged, the space included.
QString percentEncodedUtf8(const QString &text);

// The four web lookups. The pane forms carry the term percent-encoded; the desktop
// forms carry it unchanged with the partner tag.
namespace LookupUrls {
QString searchPane(const Settings &settings, const QString &term);
QString searchDesktop(const Settings &settings, const QString &term);
QString dictionaryPane(const Settings &settings, const QString &term);
QString dictionaryDesktop(const Settings &settings, const QString &term);
} // namespace LookupUrls
