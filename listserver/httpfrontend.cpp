#include "httpfrontend.h"

#include "listpagemarkup.h"
#include "listservice.h"

#include <httplib.h>

#include <sys/socket.h>

namespace {
// Workers, each with its own database connection. Requests are short, and most of
// their time is spent waiting on the database or the network, so twice the 8 that
// the library would start keeps both cores busy without crowding PostgreSQL.
constexpr size_t Workers = 16;
} // namespace

HttpFrontend::HttpFrontend(ListService &service)
    : m_service(service), m_server(std::make_unique<httplib::Server>())
{
    m_server->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    // A worker stays with its connection while the connection is kept alive, so an
    // idle browser would hold one for seconds: one request per connection instead.
    m_server->set_keep_alive_max_count(1);
    m_server->set_socket_options([this](int socket) {
        httplib::default_socket_options(socket);
        m_listeningSocket = socket;
    });
    m_server->set_pre_routing_handler([this](const httplib::Request &request, httplib::Response &response) {
        HttpRequest in;
        in.method = QByteArray::fromStdString(request.method);
        in.target = QByteArray::fromStdString(request.target);
        in.authorization = QByteArray::fromStdString(request.get_header_value("Authorization"));
        in.acceptEncoding = QByteArray::fromStdString(request.get_header_value("Accept-Encoding"));
        in.forwardedFor = QByteArray::fromStdString(request.get_header_value("X-Forwarded-For"));
        in.peerAddress = QString::fromStdString(request.remote_addr);
        const HttpResponse out = m_service.handle(in);
        response.status = out.status;
        for (const auto &[name, value] : out.headers)
            response.set_header(name.toStdString(), value.toStdString());
        response.set_header("Cache-Control", "no-store");
        if (out.status != 200) {
            response.set_content(out.body.toStdString(), ListService::ContentType.toStdString());
            return httplib::Server::HandlerResponse::Handled;
        }
        // Sent from the service's own bytes: a page of all sets is megabytes, shared
        // by every request that lists the same revision.
        const QByteArray body = out.body;
        response.set_content_provider(size_t(body.size()), ListService::ContentType.toStdString(),
                                      [body](size_t offset, size_t length, httplib::DataSink &sink) {
                                          return sink.write(body.constData() + offset, length);
                                      });
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server->set_error_handler([](const httplib::Request &, httplib::Response &response) {
        // The library refuses a request target over its own limit with 414; the
        // server's rule for an overlong request is 400, like any other bad request.
        if (response.status == 414)
            response.status = 400;
        if (response.body.empty())
            response.set_content(ListPageMarkup::message(QString::number(response.status)).toStdString(),
                                 ListService::ContentType.toStdString());
    });
}

HttpFrontend::~HttpFrontend() = default;

bool HttpFrontend::bind(const QString &host, quint16 port)
{
    const std::string address = host.toStdString();
    bool bound = false;
    if (port == 0) {
        const int chosen = m_server->bind_to_any_port(address);
        m_port = chosen > 0 ? quint16(chosen) : 0;
        bound = chosen > 0;
    } else {
        m_port = port;
        bound = m_server->bind_to_port(address, port);
    }
    // The library listens with a queue of 5 connections; a class opening the page at
    // once would see connections dropped and retried a second later. Listening again
    // on the same socket only enlarges the queue.
    return bound && ::listen(m_listeningSocket, SOMAXCONN) == 0;
}

quint16 HttpFrontend::port() const
{
    return m_port;
}

void HttpFrontend::run()
{
    m_server->listen_after_bind();
}

void HttpFrontend::stop()
{
    m_server->stop();
}
