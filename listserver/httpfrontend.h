#pragma once

#include <QString>

#include <chrono>
#include <memory>

class ListService;

// Puts a ListService on a socket with Boost.Beast on Asio. One thread waits on every
// connection at once, so an idle or slow client costs a few kilobytes and no thread;
// uploads and deletes, which wait on the database or the password hash, go to a pool
// of workers, and every other request is answered on the spot from memory.
//
// The limits that keep it safe on an open network: a request's head may hold
// 16 KiB (414 or 431 past it) and must arrive whole within requestTimeout however
// slowly it drips (408); connections are capped in total and per address (503); a
// reply to a client that does not read it is dropped after a minute. Each request
// gets its own connection, closed after the reply. Range headers are ignored: the
// whole page goes out with 200.
class HttpFrontend
{
public:
    struct Limits
    {
        int maxConnections = 0;
        int maxConnectionsPerAddress = 0; // trusted proxies are held only to the total
        std::chrono::milliseconds requestTimeout{0};
    };

    HttpFrontend(ListService &service, Limits limits);
    ~HttpFrontend();
    HttpFrontend(const HttpFrontend &) = delete;
    HttpFrontend &operator=(const HttpFrontend &) = delete;

    // Port 0 picks a free port. False when the address cannot be bound.
    bool bind(const QString &host, quint16 port);
    quint16 port() const;
    // Serves until stop() is called from another thread.
    void run();
    void stop();
    // After run() returned: waits up to `wait` for the requests the workers are
    // still answering. False when some are still busy then (a database call waiting
    // out its time limit); the caller is about to exit anyway.
    bool finishWork(std::chrono::milliseconds wait);

    // The running parts, known only to the source.
    class Server;

private:
    std::unique_ptr<Server> m_server;
};
