#pragma once

#include "webrequests.h"

#include <QNetworkAccessManager>

// The platform's HTTP requests through Qt Network.
class NetworkRequests : public WebRequests
{
public:
    NetworkRequests();

    void get(const QUrl &url, const QByteArray &authorization, QObject *context, Progress progress,
             Finished finished) override;

private:
    QNetworkAccessManager m_network;
};
