/*
 * Makes and checks salted password hashes kept as four fields joined by "$". Both directions run
 * the same derivation: make feeds it a new random salt, while matches takes the salt and iteration
 * count back out of the stored text.
 */
#include "passwordhash.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {
// Used for new hashes only; stored ones carry their own count, so changing this leaves them
// verifiable.
constexpr int Iterations = 100000;
constexpr int KeyLength = 32;
const QString Scheme = QStringLiteral("pbkdf2-sha256");

bool isHex(const QString &text)
{
    // Two digits make one byte, hence the even length.
    return !text.isEmpty() && text.size() % 2 == 0 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
    });
}

// PBKDF2 with HMAC-SHA256 (RFC 8018), one block: the key is as long as the hash.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    static_assert(KeyLength == 32, "one block of SHA-256");
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    mac.addData("\0\0\0\1", 4); // the block number
    QByteArray block = mac.result();
    // The first HMAC result is already iteration one, so the loop starts at 1. Each further result
    // is computed from the previous one and XORed into the key.
    QByteArray key = block;
    for (int i = 1; i < iterations; ++i) {
        // Resetting drops the data but keeps the password as the HMAC key.
        mac.reset();
        mac.addData(block);
        block = mac.result();
        for (qsizetype b = 0; b < key.size(); ++b)
            key[b] = char(key[b] ^ block[b]);
    }
    return key;
}
} // namespace

namespace PasswordHash {

QString make(const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    // The salt is filled as four 32-bit words, so its length must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return QStringList{Scheme, QString::number(Iterations), QString::fromLatin1(salt.toHex()),
                       QString::fromLatin1(derive(password, salt, Iterations).toHex())}
        .join(u'$');
}

bool isWellFormed(const QString &stored)
{
    const QStringList parts = stored.split(u'$');
    bool ok = false;
    // The order matters: the size check guards the indexing, and ok is read only after toInt has
    // set it. A count too large for int fails here.
    return parts.size() == 4 && parts[0] == Scheme && parts[1].toInt(&ok) > 0 && ok && isHex(parts[2])
        && isHex(parts[3]);
}

bool matches(const QString &stored, const QString &typed)
{
    if (!isWellFormed(stored) || typed.isEmpty())
        return false;
    const QStringList parts = stored.split(u'$');
    const int iterations = parts[1].toInt();
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    const QByteArray actual = derive(typed, salt, iterations);
    // A well-formed hash may still have another length; rejecting it here keeps the loop below
    // within both arrays.
    if (expected.size() != actual.size())
        return false;
    // Compare every byte so the time taken does not tell how much matched.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < actual.size(); ++i)
        difference |= static_cast<unsigned char>(actual[i] ^ expected[i]);
    return difference == 0;
}

} // namespace PasswordHash
