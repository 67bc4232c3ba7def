#pragma once

#include "browserpanes.h"
#include "printing.h"
#include "webrequests.h"

// The services as the program is without their plugins (a broken installation): the
// windows still open and work without what the plugin brings.

// Every request fails, as one to an unreachable server does.
class NoWebRequests : public WebRequests
{
public:
    void get(const QUrl &url, const QByteArray &authorization, QObject *context, Progress progress,
             Finished finished) override;
};

// No print dialog shows, as when the learner cancels it.
class NoPrinting : public Printing
{
public:
    bool print(const QPageSize &, const QString &, QWidget *, const Paint &) override { return false; }
};

// Each pane says that no web page can be shown.
class NoBrowserPanes : public BrowserPanes
{
public:
    BrowserPane *createPane(QWidget *parent) override;
};
