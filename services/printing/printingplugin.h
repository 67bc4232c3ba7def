#pragma once

#include "printdialogprinting.h"

#include <QObject>

// The plugin the program loads with its first print.
class PrintingPlugin : public QObject, public Printing
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Printing_iid)
    Q_INTERFACES(Printing)
public:
    bool print(const QPageSize &pageSize, const QString &documentName, QWidget *parent, const Paint &paint) override
    {
        return m_printing.print(pageSize, documentName, parent, paint);
    }

private:
    PrintDialogPrinting m_printing;
};
