#pragma once

#include <QString>

#include <optional>

// Which database the server keeps its sets in, from a URL:
//   sqlite:/path/to/sets.sqlite  (also sqlite:///path)
//   postgresql://user[:password]@host[:port]/name  (also postgres://; no host: the local socket)
struct DatabaseTarget
{
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    QString file; // SQLite
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString name;

    // Nothing, with the reason in *error, when the URL names neither form.
    static std::optional<DatabaseTarget> parse(const QString &url, QString *error);
    // For logs: the URL without its password.
    QString describe() const;
};
