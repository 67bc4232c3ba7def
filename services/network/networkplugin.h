#pragma once

#include "networkrequests.h"

#include <QObject>

// The plugin the program loads with its first HTTP request.
class NetworkPlugin : public QObject, public WebRequests
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebRequests_iid)
    Q_INTERFACES(WebRequests)
public:
    void get(const QUrl &url, const QByteArray &authorization, QObject *context, Progress progress,
             Finished finished) override
    {
        m_requests.get(url, authorization, context, std::move(progress), std::move(finished));
    }

private:
    NetworkRequests m_requests;
};
