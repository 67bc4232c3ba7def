#pragma once

#include "textbooklist.h"

#include <QList>

// The shared sets narrowed down for the learner. Filtered rows carry no id: only
// the all-sets view is used to delete from the server.
namespace ListFilters {
// The sets of that edition, in the given order.
QList<TextbookList> byEdition(const QList<TextbookList> &all, const QString &edition);
// The sets of that grade among the edition's sets, shown under the edition chosen.
QList<TextbookList> byGrade(const QList<TextbookList> &ofEdition, const QString &edition, const QString &grade);
} // namespace ListFilters
