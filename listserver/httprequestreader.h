#pragma once

#include "listservice.h"

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>

#include <string_view>
#include <variant>

// How a request is read off the wire: the limit on its head, what each way of
// failing answers, and what the service is handed. The target goes over byte for
// byte, so the service's own decoder sees every escape as the client sent it.
namespace HttpRequestReader {
// The request line and every header together.
constexpr std::size_t MaxHeadBytes = 16 * 1024;

// Requests carry no body: one that announces a body is refused.
using Parser = boost::beast::http::request_parser<boost::beast::http::empty_body>;
void configure(Parser &parser);
HttpRequest toRequest(const Parser::value_type &message, const QString &peerAddress);
// The status for a request that could not be read, from the parser's error and the
// bytes received: 414 for a request line over the limit, 431 for headers over it,
// 400 for anything else.
int statusFor(boost::beast::error_code error, std::string_view received);
// Reads one whole request from bytes already received, as the front end would.
std::variant<HttpRequest, int> read(std::string_view bytes, const QString &peerAddress);
} // namespace HttpRequestReader
