/*
 * Forwards a print to the Printing that the plugin supplies through m_printing.get(); without one,
 * print returns false and paint is not called.
 */
#include "printinglibrary.h"

namespace {
Q_LOGGING_CATEGORY(printing, "qingjian.printing")
} // namespace

PrintingLibrary::PrintingLibrary()
    : m_printing(QStringLiteral("qingjian-printing"), printing, "nothing can be printed")
{ }

bool PrintingLibrary::print(const QPageSize &pageSize, const QString &documentName, QWidget *parent, const Paint &paint)
{
    Printing *printing = m_printing.get();
    return printing && printing->print(pageSize, documentName, parent, paint);
}
