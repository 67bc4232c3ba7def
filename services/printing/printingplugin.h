#pragma once

#include "printdialogprinting.h"

#include <QObject>

// The plugin the program loads with its first print.
class PrintingPlugin : public QObject, public PrintDialogPrinting
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Printing_iid)
    Q_INTERFACES(Printing)
};
