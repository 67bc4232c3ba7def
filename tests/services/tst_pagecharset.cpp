/*
 * Loads one Chinese page into a browser pane twice, once as UTF-8 bytes and once as GB18030, from
 * a small local HTTP server that names no charset. The server listens as soon as it is built; the
 * test then navigates to its address, waits for documentComplete and looks for two Chinese phrases
 * in the body.
 */
#include "paneprobe.h"
#include "testmain.h"
#include "webenginepane.h"

#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {

// Answers every request with one page as text/html without a charset, the way a
// plain static file server does.
class PageServer : public QObject
{
public:
    explicit PageServer(QByteArray body)
        : m_body(std::move(body))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    // Content-Length counts the encoded bytes, not the characters, so it is right
                    // for either encoding.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                  + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                    // Closes only after the pending bytes have been written, so the answer is not
                    // cut short.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // With no port given the system picks a free one, which url() reads back.
        m_server.listen(QHostAddress::LocalHost);
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/index.html").arg(m_server.serverPort()); }
    bool isListening() const { return m_server.isListening(); }

private:
    QTcpServer m_server;
    QByteArray m_body;
};

const QString Story =
    QStringLiteral("<ul title=寓言><li><a href=a1.htm>守株待兔</a></li></ul><p>从前，宋国有个农夫。</p>");

} // namespace

// Story pages and the shared-list page come from servers that often declare no
// charset; a Chinese page must read right whether its bytes are UTF-8 or GBK.
class TestPageCharset : public QObject
{
    Q_OBJECT

private slots:
    void pagesWithoutACharsetReadRight_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << Story.toUtf8();
        QStringEncoder gb18030("GB18030");
        // encode() returns a lazy proxy object; the conversion makes it the QByteArray that the
        // column's type demands.
        QTest::newRow("GB18030") << QByteArray(gb18030.encode(Story));
    }
    void pagesWithoutACharsetReadRight()
    {
        QFETCH(QByteArray, bytes);
        // The tags added here are ASCII, which has the same bytes in both encodings, so the joined
        // page stays valid in each.
        PageServer server("<html><body>" + bytes + "</body></html>");
        QVERIFY(server.isListening());
        QWidget window;
        window.resize(400, 300);
        auto *pane = new WebEnginePane(&window);
        pane->view()->setGeometry(0, 0, 400, 300);
        window.show();
        QSignalSpy complete(pane, &BrowserPane::documentComplete);
        pane->navigate(server.url());
        QVERIFY(complete.wait(20000));
        const QString body = paneBody(*pane);
        QVERIFY2(body.contains(QStringLiteral("守株待兔")) && body.contains(QStringLiteral("宋国有个农夫")),
                 qPrintable(body));
    }
};

QJ_WEBENGINE_TEST_MAIN(TestPageCharset)
#include "tst_pagecharset.moc"
