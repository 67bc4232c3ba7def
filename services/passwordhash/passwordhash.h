#pragma once

#include <QString>

// Salted password hashes in the form "pbkdf2-sha256$iterations$salt$hash" (hex), the
// one form both the program's settings and the shared-list server keep. Qt Core only,
// so the program starts without Qt Network and a server without windows can link it.
namespace PasswordHash {
// The stored form of a password, with a fresh random salt.
QString make(const QString &password);
// True when the typed password matches the stored form, compared in constant time.
// An empty or malformed stored form matches nothing, and neither does an empty password.
bool matches(const QString &stored, const QString &typed);
// True when the stored form can be checked against at all: the scheme, a positive
// number of iterations, and a salt and hash in hex.
bool isWellFormed(const QString &stored);
} // namespace PasswordHash
