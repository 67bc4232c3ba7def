#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The 13 tier lists of the frequency browser, built from the text of pxcp.txt.
// Each entry is the first character of its line; list t runs from the tier's most
// frequent line down to its least frequent. The first list starts at the file's
// last line rather than at 6729, so a file with extra lines (a final CR LF adds an
// empty one) shows them at its head. Lines the file lacks give no entries.
namespace FrequencyLists {

QList<QStringList> fromText(const QString &pxcpText);

} // namespace FrequencyLists
