#pragma once

#include "networkrequests.h"

#include <QStringList>

// Real requests through Qt Network, each noted as it is sent and again once its
// answer has been handed on, so that a test knows for certain that nothing was sent,
// or that an answer has come and done all it will do.
class RecordingRequests : public WebRequests
{
public:
    void get(const QUrl &url, const QByteArray &authorization, QObject *context, Progress progress,
             Finished finished) override
    {
        const QString target = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        sent.append(target);
        m_network.get(url, authorization, context, std::move(progress),
                      [this, target, finished = std::move(finished)](const Reply &reply) {
                          if (finished)
                              finished(reply);
                          answered.append(target);
                      });
    }

    // Path and query of each request, in the order sent, and of each answered.
    QStringList sent;
    QStringList answered;

private:
    NetworkRequests m_network;
};
