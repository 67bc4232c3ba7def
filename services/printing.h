#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

class QPagedPaintDevice;
class QPageSize;
class QWidget;

// Printing on the desktop's printers. Qt Print Support sits behind it in a plugin of
// its own, loaded with the first print, so that the program starts without it.
class Printing
{
public:
    using Paint = std::function<void(QPagedPaintDevice &printer)>;

    virtual ~Printing() = default;

    // Asks the learner for a printer in the print dialog (over parent), set up for
    // the page size with the whole page to draw on and the job named documentName.
    // When the learner prints, paint draws the pages on the printer and the answer
    // is true; false when the dialog is cancelled or cannot be shown.
    virtual bool print(const QPageSize &pageSize, const QString &documentName, QWidget *parent, const Paint &paint) = 0;
};

#define Printing_iid "org.qingjian.Printing/1.0"
Q_DECLARE_INTERFACE(Printing, Printing_iid)
