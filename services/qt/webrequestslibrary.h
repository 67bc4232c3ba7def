#pragma once

#include "lazyplugin.h"
#include "webrequests.h"

// The HTTP requests of the real platform, from the plugin qingjian-network, loaded
// with the first request. A plugin that cannot be loaded is named in the program's
// log; every request then fails as one to an unreachable server does.
class WebRequestsLibrary : public WebRequests
{
public:
    WebRequestsLibrary();

    void get(const QUrl &url, const QByteArray &authorization, QObject *context, Progress progress,
             Finished finished) override;
    // Whether the plugin has been loaded (for tests of start-up).
    bool loaded() const { return m_requests.loaded(); }

private:
    LazyPlugin<WebRequests> m_requests;
};
