#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

// One raw client connection from a loopback address of its own (127.0.0.sourceHost),
// so that many clients need not share one address's connection limit. Blocking,
// usable from any thread.
class RawClient
{
public:
    RawClient(quint16 port, int sourceHost);
    ~RawClient();
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool connected() const { return m_connected; }
    // False once the server has closed the connection.
    bool send(const QByteArray &bytes);
    // Everything the server sends until it closes, or until the time is up.
    QByteArray readAll(int milliseconds);

private:
    int m_fd = -1;
    bool m_connected = false;
};

// Sends a byte to each client every interval until it goes, also when a test fails.
class Dripper
{
public:
    Dripper(std::vector<RawClient *> clients, std::chrono::milliseconds interval);
    ~Dripper();

private:
    std::atomic_bool m_dripping = true;
    std::thread m_thread;
};
