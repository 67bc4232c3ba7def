/*
 * Shows the print dialog for a printer prepared in advance, then paints synchronously while that
 * printer still exists.
 */
#include "printdialogprinting.h"

#include <QPrintDialog>
#include <QPrinter>

bool PrintDialogPrinting::print(const QPageSize &pageSize, const QString &documentName, QWidget *parent,
                                const Paint &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(pageSize);
    printer.setFullPage(true);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    // Cancelling returns before paint is called, so nothing is drawn.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paint(printer);
    return true;
}
