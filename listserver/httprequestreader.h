#pragma once

#include "listservice.h"

#include <string_view>
#include <variant>

// How a request is read off the wire: the limit on its head, what each way of
// failing answers, and what the service is handed. The target goes over byte for
// byte, so the service's own decoder sees every escape as the client sent it.
namespace HttpRequestReader {
// The request line and every header together.
constexpr std::size_t MaxHeadBytes = 16 * 1024;

// The bytes that end a request head.
constexpr std::string_view HeadEnd = "\r\n\r\n";

// The status for a head that did not end within MaxHeadBytes: 414 when even the
// request line is over the limit, 431 when the headers are.
int tooLongStatus(std::string_view received);
// Reads one whole request head (up to and including HeadEnd), as the front end
// receives it. Requests carry no body: one that announces a body is refused, and so
// is a head over MaxHeadBytes.
std::variant<HttpRequest, int> read(std::string_view head, const QString &peerAddress);
} // namespace HttpRequestReader
