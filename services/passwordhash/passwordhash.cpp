#include "passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {
constexpr int Iterations = 100000;
constexpr int KeyLength = 32;
const QString Scheme = QStringLiteral("pbkdf2-sha256");

bool isHex(const QString &text)
{
    return !text.isEmpty() && text.size() % 2 == 0 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
    });
}

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              KeyLength);
}
} // namespace

namespace PasswordHash {

QString make(const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return QStringList{Scheme, QString::number(Iterations), QString::fromLatin1(salt.toHex()),
                       QString::fromLatin1(derive(password, salt, Iterations).toHex())}
        .join(u'$');
}

bool isWellFormed(const QString &stored)
{
    const QStringList parts = stored.split(u'$');
    bool ok = false;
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
    if (expected.size() != actual.size())
        return false;
    // Compare every byte so the time taken does not tell how much matched.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < actual.size(); ++i)
        difference |= static_cast<unsigned char>(actual[i] ^ expected[i]);
    return difference == 0;
}

} // namespace PasswordHash
