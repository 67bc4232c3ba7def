#pragma once

#include <QUrl>

// The URL for a target handed to a pane or the desktop: a file URL for an
// absolute local path; otherwise the target read leniently, so unencoded Chinese
// or spaces in a query are percent-encoded (UTF-8) on the wire.
QUrl targetUrl(const QString &target);
