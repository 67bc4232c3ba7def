#pragma once

#include <QString>

class AppDir;

// Values that live outside the program, read from qingjian.ini beside the
// executable. The code holds no host names. A StartPage or ResourcesSite without a
// scheme names a folder or file beside the executable and is turned into its file
// URL, so the shipped story site works from wherever the program is installed.
struct Settings
{
    static inline const QString FileName = QStringLiteral("qingjian.ini");

    QString SearchHost;
    QString DictionaryHost;
    QString SearchPartnerTag;
    QString StartPage;
    QString ResourcesSite;
    QString ListServer;
    // Never the password itself: "pbkdf2-sha256$iterations$salt$hash", hex.
    QString AdminPasswordHash;

    static Settings Load(const AppDir &dir);

    // True when the typed password matches the stored hash. An empty stored hash
    // matches nothing.
    bool AdminPasswordMatches(const QString &typed) const;
    // The stored form of a password, with a fresh random salt.
    static QString HashPassword(const QString &password);
};
