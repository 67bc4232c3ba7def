#pragma once

#include <QByteArray>
#include <QtPlugin>
#include <QUrl>

#include <functional>

class QObject;

// The platform's HTTP requests: a GET and its answer. Qt Network, and the Kerberos
// and proxy libraries it brings, sit behind this in a plugin of their own, loaded
// with the first request, so that the program starts without them.
class WebRequests
{
public:
    struct Reply
    {
        // A complete answer with a success status; a refused connection, an error
        // status, a cancelled or stalled transfer all leave it false.
        bool ok = false;
        QByteArray contentType;
        QByteArray body;
    };
    using Progress = std::function<void(qint64 received, qint64 total)>;
    using Finished = std::function<void(const Reply &reply)>;

    virtual ~WebRequests() = default;

    // Sends a GET, with the Authorization header when one is given. progress, when
    // set, hears the body arrive; finished, when set, hears the answer once, always
    // after this call has returned. Neither is called once context is gone; the
    // request itself goes on. A transfer that stalls for 30 seconds fails.
    virtual void get(const QUrl &url, const QByteArray &authorization, QObject *context, Progress progress,
                     Finished finished) = 0;
};

#define WebRequests_iid "org.qingjian.WebRequests/1.0"
Q_DECLARE_INTERFACE(WebRequests, WebRequests_iid)
