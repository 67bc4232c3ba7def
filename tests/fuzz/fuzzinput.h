#pragma once

#include "gbk.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Turns the fuzzer's bytes into what the readers take: the bytes of a file (decoded
// as the program decodes GBK files), any UTF-16 at all (what a field or a page may
// hand over, lone surrogates included), and numbers taken off the front.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    { }

    // The next eight bytes as a number (fewer when the input runs out).
    long long takeNumber()
    {
        unsigned long long value = 0;
        const size_t n = std::min<size_t>(8, m_size);
        std::memcpy(&value, m_data, n);
        m_data += n;
        m_size -= n;
        return static_cast<long long>(value);
    }

    double takeDouble()
    {
        const long long bits = takeNumber();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    QByteArray rest() const { return QByteArray(reinterpret_cast<const char *>(m_data), qsizetype(m_size)); }
    QString restAsFileText() const { return decodeGbk(rest()); }
    QString restAsUtf16() const { return QString(reinterpret_cast<const QChar *>(m_data), qsizetype(m_size / 2)); }

private:
    const uint8_t *m_data;
    size_t m_size;
};

// A finding the sanitizers cannot see: a broken promise of a reader.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "broken promise: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                           \
            abort();                                                                                                   \
        }                                                                                                              \
    } while (false)
