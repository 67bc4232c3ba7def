#pragma once

#include "printing.h"

// Printing through Qt Print Support's print dialog.
class PrintDialogPrinting : public Printing
{
public:
    bool print(const QPageSize &pageSize, const QString &documentName, QWidget *parent, const Paint &paint) override;
};
