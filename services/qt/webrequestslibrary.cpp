/*
 * Passes a request on to the plugin's WebRequests, or answers it with an empty result when there
 * is none.
 */
#include "webrequestslibrary.h"

#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(network, "qingjian.network")
} // namespace

WebRequestsLibrary::WebRequestsLibrary()
    : m_requests(QStringLiteral("qingjian-network"), network, "no web page or shared list can be fetched")
{ }

void WebRequestsLibrary::get(const QUrl &url, const QByteArray &authorization, QObject *context, Progress progress,
                             Finished finished)
{
    // Without a plugin, finished runs from the event loop, not inside get(), and is dropped if
    // context is destroyed first.
    if (WebRequests *requests = m_requests.get())
        requests->get(url, authorization, context, std::move(progress), std::move(finished));
    else if (finished)
        QTimer::singleShot(0, context, [finished = std::move(finished)] { finished({}); });
}
