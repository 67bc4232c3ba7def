#include "httpfrontend.h"

#include "httprequestreader.h"
#include "listpagemarkup.h"
#include "listservice.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/status.hpp>

#include <array>
#include <condition_variable>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {
// Workers, each with its own database connection. Most of their time is spent
// waiting on the database or hashing a password, so twice the two cores keeps both
// busy without crowding PostgreSQL.
constexpr int Workers = 16;
// How long a reply may take to go out in all: a page of 10,000 sets is megabytes.
constexpr auto SendTimeout = std::chrono::seconds(60);
// After a reply, what the client still sends is read and dropped for at most this
// long, so that closing does not reset the connection before the reply was read.
constexpr auto LingerTime = std::chrono::seconds(2);

std::string addressOf(const tcp::socket &socket)
{
    error_code error;
    asio::ip::address address = socket.remote_endpoint(error).address();
    if (error)
        return {};
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address.to_string();
}

HttpResponse plainReply(int status, const QString &text)
{
    return {status, ListPageMarkup::message(text), {}};
}
} // namespace

class HttpFrontend::Server
{
public:
    Server(ListService &service, Limits limits)
        : service(service)
        , limits(limits)
    { }

    void accept();
    // Counts a new connection; false when it is over a limit.
    bool admit(const std::string &address);
    void release(const std::string &address);

    // The work handed to the workers, counted so that stopping can wait for it.
    template <typename Work>
    void onWorker(Work work);

    ListService &service;
    const Limits limits;
    // Touched by the I/O thread only.
    int openConnections = 0;
    std::unordered_map<std::string, int> perAddress;

    std::mutex workMutex;
    std::condition_variable workDone;
    int busyWorkers = 0;

    // Declared after what the connections touch when they go, and destroyed first.
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptRetry{io};
    asio::thread_pool workers{Workers};
};

namespace {
// One client connection: reads one request within the time limit, answers it and
// closes.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(HttpFrontend::Server &server, tcp::socket socket, std::string address, bool counted)
        : m_server(server)
        , m_socket(std::move(socket))
        , m_timer(m_socket.get_executor())
        , m_address(std::move(address))
        , m_counted(counted)
    { }
    ~Connection()
    {
        if (m_counted)
            m_server.release(m_address);
    }

    void readRequest()
    {
        m_timer.expires_after(m_server.limits.requestTimeout);
        m_reading = true;
        m_timer.async_wait([self = shared_from_this()](error_code error) {
            if (error || !self->m_reading)
                return;
            self->m_timedOut = true;
            self->m_socket.cancel();
        });
        // The whole head is gathered before it is parsed, so its limit holds for the
        // request line and all headers together, however the client splits them.
        asio::async_read_until(
            m_socket, asio::dynamic_buffer(m_received, HttpRequestReader::MaxHeadBytes), HttpRequestReader::HeadEnd,
            [self = shared_from_this()](error_code error, std::size_t headLength) { self->onRead(error, headLength); });
    }

    void send(const HttpResponse &response, bool withBody, bool linger)
    {
        m_head = "HTTP/1.1 " + std::to_string(response.status) + ' '
            + std::string(http::obsolete_reason(http::int_to_status(unsigned(response.status)))) + "\r\nContent-Type: "
            + ListService::ContentType.toStdString() + "\r\nContent-Length: " + std::to_string(response.body.size())
            + "\r\nCache-Control: no-store\r\nConnection: close\r\n";
        for (const auto &[name, value] : response.headers)
            m_head += name.toStdString() + ": " + value.toStdString() + "\r\n";
        m_head += "\r\n";
        // The page is shared with every other reply of the same revision: sent from
        // its own bytes, never copied.
        m_body = withBody ? response.body : QByteArray();
        m_timer.expires_after(SendTimeout);
        m_timer.async_wait([self = shared_from_this()](error_code error) {
            if (!error)
                self->close();
        });
        const std::array<asio::const_buffer, 2> buffers{asio::buffer(m_head),
                                                        asio::buffer(m_body.constData(), std::size_t(m_body.size()))};
        asio::async_write(m_socket, buffers, [self = shared_from_this(), linger](error_code error, std::size_t) {
            self->m_timer.cancel();
            if (error)
                self->close();
            else
                self->finish(linger);
        });
    }

private:
    void onRead(error_code error, std::size_t headLength)
    {
        m_reading = false;
        m_timer.cancel();
        if (m_timedOut)
            return send(plainReply(408, QStringLiteral("The request took too long to arrive.")), true, true);
        if (error == asio::error::not_found)
            return refuse(HttpRequestReader::tooLongStatus(m_received));
        if (error)
            return close();
        m_headLength = headLength;
        auto read = HttpRequestReader::read(std::string_view(m_received).substr(0, headLength),
                                            QString::fromStdString(m_address));
        if (const int *status = std::get_if<int>(&read))
            return refuse(*status);
        const HttpRequest request = std::get<HttpRequest>(std::move(read));
        const bool withBody = request.method != "HEAD";
        if (!ListService::needsWorker(request))
            return send(m_server.service.handle(request), withBody, false);
        m_server.onWorker([self = shared_from_this(), request, withBody]() mutable {
            HttpResponse response = self->m_server.service.handle(request);
            const auto executor = self->m_socket.get_executor();
            // The connection goes with the reply, so it ends on the I/O thread.
            asio::post(executor, [self = std::move(self), response = std::move(response), withBody] {
                self->send(response, withBody, false);
            });
        });
    }

    void refuse(int status)
    {
        send(plainReply(status, QStringLiteral("The request is not well-formed or too long.")), true, true);
    }

    // Closes at once when the client sent nothing more; otherwise reads and drops
    // what comes until the client closes or LingerTime is up.
    void finish(bool linger)
    {
        error_code ignored;
        m_socket.shutdown(tcp::socket::shutdown_send, ignored);
        if (!linger && m_received.size() == m_headLength && m_socket.available(ignored) == 0)
            return close();
        m_timer.expires_after(LingerTime);
        m_timer.async_wait([self = shared_from_this()](error_code error) {
            if (!error)
                self->close();
        });
        drain();
    }

    void drain()
    {
        m_socket.async_read_some(asio::buffer(m_drain), [self = shared_from_this()](error_code error, std::size_t) {
            if (error)
                return self->close();
            self->drain();
        });
    }

    void close()
    {
        error_code ignored;
        m_timer.cancel();
        m_socket.close(ignored);
    }

    HttpFrontend::Server &m_server;
    tcp::socket m_socket;
    asio::steady_timer m_timer;
    const std::string m_address;
    const bool m_counted;
    // What the client sent: the head, then whatever followed it in the same reads.
    std::string m_received;
    std::size_t m_headLength = 0;
    bool m_reading = false;
    bool m_timedOut = false;
    std::string m_head;
    QByteArray m_body;
    std::array<char, 65536> m_drain;
};
} // namespace

void HttpFrontend::Server::accept()
{
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted)
            return;
        if (error) {
            // Out of file descriptors, most likely: try again in a moment rather than spin.
            acceptRetry.expires_after(std::chrono::milliseconds(100));
            acceptRetry.async_wait([this](error_code waitError) {
                if (!waitError)
                    accept();
            });
            return;
        }
        std::string address = addressOf(socket);
        const bool admitted = admit(address);
        auto connection = std::make_shared<Connection>(*this, std::move(socket), std::move(address), admitted);
        if (admitted)
            connection->readRequest();
        else
            connection->send(plainReply(503, QStringLiteral("Too many connections; please try again later.")), true,
                             false);
        accept();
    });
}

bool HttpFrontend::Server::admit(const std::string &address)
{
    if (openConnections >= limits.maxConnections)
        return false;
    int &fromAddress = perAddress[address];
    if (fromAddress >= limits.maxConnectionsPerAddress && !service.isTrustedProxy(QString::fromStdString(address))) {
        if (fromAddress == 0)
            perAddress.erase(address);
        return false;
    }
    ++fromAddress;
    ++openConnections;
    return true;
}

void HttpFrontend::Server::release(const std::string &address)
{
    --openConnections;
    const auto entry = perAddress.find(address);
    if (entry != perAddress.end() && --entry->second == 0)
        perAddress.erase(entry);
}

template <typename Work>
void HttpFrontend::Server::onWorker(Work work)
{
    asio::post(workers, [this, work = std::move(work)]() mutable {
        {
            std::lock_guard lock(workMutex);
            ++busyWorkers;
        }
        work();
        std::lock_guard lock(workMutex);
        --busyWorkers;
        workDone.notify_all();
    });
}

HttpFrontend::HttpFrontend(ListService &service, Limits limits)
    : m_server(std::make_unique<Server>(service, limits))
{ }

HttpFrontend::~HttpFrontend() = default;

bool HttpFrontend::bind(const QString &host, quint16 port)
{
    error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address(host.toStdString(), error), port);
    if (error)
        return false;
    tcp::acceptor &acceptor = m_server->acceptor;
    acceptor.open(endpoint.protocol(), error);
    if (!error)
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    // A full backlog: a class opening the page at once must not see connections dropped.
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    return !error;
}

quint16 HttpFrontend::port() const
{
    error_code error;
    const tcp::endpoint endpoint = m_server->acceptor.local_endpoint(error);
    return error ? 0 : endpoint.port();
}

void HttpFrontend::run()
{
    m_server->accept();
    m_server->io.run();
}

void HttpFrontend::stop()
{
    m_server->io.stop();
}

bool HttpFrontend::finishWork(std::chrono::milliseconds wait)
{
    m_server->workers.stop();
    std::unique_lock lock(m_server->workMutex);
    if (!m_server->workDone.wait_for(lock, wait, [this] { return m_server->busyWorkers == 0; }))
        return false;
    lock.unlock();
    m_server->workers.join();
    return true;
}
