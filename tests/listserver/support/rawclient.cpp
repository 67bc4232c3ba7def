/*
 * Opens plain blocking sockets to a server on the loopback interface. RawClient binds and connects
 * in its constructor, so connected() has its answer before the first send(). Dripper calls send()
 * from its own thread through plain pointers, so the clients must outlive it.
 */
#include "rawclient.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

RawClient::RawClient(quint16 port, int sourceHost)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    // The number fills the low bits of the loopback network: 5 gives 0x7f000005. The source port
    // stays 0, so the system picks one.
    source.sin_addr.s_addr = htonl(0x7f000000u | quint32(sourceHost));
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_connected = ::bind(m_fd, reinterpret_cast<sockaddr *>(&source), sizeof source) == 0
        && ::connect(m_fd, reinterpret_cast<sockaddr *>(&server), sizeof server) == 0;
}

RawClient::~RawClient()
{
    ::close(m_fd);
}

bool RawClient::send(const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a closed connection into an error return; a SIGPIPE would end the
        // whole test. One call may take only part of the bytes, hence the loop.
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

QByteArray RawClient::readAll(int milliseconds)
{
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    char buffer[65536];
    // The time is a total, not a wait per chunk: the remainder is worked out again after each
    // read.
    for (qint64 left = milliseconds; left > 0; left = milliseconds - timer.elapsed()) {
        pollfd waiting{m_fd, POLLIN, 0};
        if (::poll(&waiting, 1, int(left)) <= 0)
            break;
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        received.append(buffer, n);
    }
    return received;
}

Dripper::Dripper(std::vector<RawClient *> clients, std::chrono::milliseconds interval)
    : m_thread([this, clients = std::move(clients), interval] {
        while (m_dripping) {
            for (RawClient *client : clients)
                client->send("x");
            std::this_thread::sleep_for(interval);
        }
    })
{ }

Dripper::~Dripper()
{
    // The thread looks at the flag once per round, so the join can last about one interval.
    m_dripping = false;
    m_thread.join();
}
