/*
 * Turns the raw bytes of a request head into an HttpRequest, or into the status that refuses it.
 * read() applies configure() to a new parser, feeds it until it is done or fails, then passes the
 * outcome to toRequest() or statusFor(). No state is kept between calls.
 */
#include "httprequestreader.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>

namespace http = boost::beast::http;

namespace {
QByteArray bytesOf(boost::beast::string_view text)
{
    // Copies the bytes, so the request outlives the parser they came from.
    return QByteArray(text.data(), qsizetype(text.size()));
}
} // namespace

namespace HttpRequestReader {

void configure(Parser &parser)
{
    parser.header_limit(std::uint32_t(MaxHeadBytes));
    // "Content-Length: 5" therefore fails the parse and ends as 400.
    parser.body_limit(0);
}

HttpRequest toRequest(const Parser::value_type &message, const QString &peerAddress)
{
    HttpRequest request;
    request.method = bytesOf(message.method_string());
    request.target = bytesOf(message.target());
    request.authorization = bytesOf(message[http::field::authorization]);
    request.acceptEncoding = bytesOf(message[http::field::accept_encoding]);
    // A proxy may add its own line rather than extend the client's: all lines count.
    QList<QByteArray> forwarded;
    const auto [first, last] = message.equal_range("X-Forwarded-For");
    for (auto line = first; line != last; ++line)
        forwarded.append(bytesOf(line->value()));
    request.forwardedFor = forwarded.join(',');
    request.peerAddress = peerAddress;
    return request;
}

int statusFor(boost::beast::error_code error, std::string_view received)
{
    // A 20000-byte target leaves no line end in the first 16384 bytes: 414. A short request line
    // before a 20000-byte header gives 431.
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return received.substr(0, MaxHeadBytes).find("\r\n") == std::string_view::npos ? 414 : 431;
    return 400;
}

std::variant<HttpRequest, int> read(std::string_view bytes, const QString &peerAddress)
{
    Parser parser;
    configure(parser);
    boost::beast::error_code error;
    std::string_view rest = bytes;
    while (!parser.is_done() && !error) {
        const std::size_t used = parser.put(boost::asio::buffer(rest.data(), rest.size()), error);
        rest.remove_prefix(used);
        // Without this, a parser that takes nothing and reports nothing would loop forever.
        if (used == 0 && !error)
            error = http::error::need_more;
    }
    if (error)
        return statusFor(error, bytes);
    return toRequest(parser.get(), peerAddress);
}

} // namespace HttpRequestReader
