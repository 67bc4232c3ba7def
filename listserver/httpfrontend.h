#pragma once

#include <QString>

#include <memory>

class ListService;
namespace httplib {
class Server;
}

// Puts a ListService on a socket through cpp-httplib, whose thread pool serves
// requests concurrently. Every request, whatever its method or path, goes to the
// service with its raw target; the library's own refusals (an overlong or garbled
// request line) become plain 400 pages.
class HttpFrontend
{
public:
    explicit HttpFrontend(ListService &service);
    ~HttpFrontend();

    // Port 0 picks a free port. False when the address cannot be bound.
    bool bind(const QString &host, quint16 port);
    quint16 port() const;
    // Serves until stop() is called from another thread.
    void run();
    void stop();

private:
    ListService &m_service;
    std::unique_ptr<httplib::Server> m_server;
    quint16 m_port = 0;
    int m_listeningSocket = -1;
};
