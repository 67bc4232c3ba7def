#pragma once

#include "textbooklist.h"

#include <QString>

// Requests to the shared-list server, all plain GETs. The server is a scheme and
// host without a trailing slash; with no server configured every URL is empty and
// nothing is sent. Values are percent-encoded as UTF-8 so that each arrives whole
// under its own key, whatever "&", "=", "#", "+" or spaces it holds.
namespace ListServerUrls {
QString listAll(const QString &server);
QString upload(const QString &server, const TextbookList &set);
// Carries the set's id alone: the administrator password goes in a header, never
// in the URL.
QString remove(const QString &server, const QString &id);
} // namespace ListServerUrls
