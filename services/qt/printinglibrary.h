#pragma once

#include "lazyplugin.h"
#include "printing.h"

// Printing of the real platform, from the plugin qingjian-printing, loaded with the
// first print. A plugin that cannot be loaded is named in the program's log; no
// print dialog shows then, as with a cancelled one.
class PrintingLibrary : public Printing
{
public:
    PrintingLibrary();

    bool print(const QPageSize &pageSize, const QString &documentName, QWidget *parent, const Paint &paint) override;
    // Whether the plugin has been loaded (for tests of start-up).
    bool loaded() const { return m_printing.loaded(); }

private:
    LazyPlugin<Printing> m_printing;
};
