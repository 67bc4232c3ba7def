#include "requesttarget.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<QByteArray> percentDecoded(QByteArrayView raw, bool plusIsSpace)
{
    QByteArray bytes;
    bytes.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '%') {
            const int high = i + 2 < raw.size() ? hexDigit(raw[i + 1]) : -1;
            const int low = high >= 0 ? hexDigit(raw[i + 2]) : -1;
            if (low < 0)
                return std::nullopt;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            c = ' ';
        }
        bytes.append(c);
    }
    return bytes;
}

// Tab is the one control character a typed value may hold; a CR, LF or NUL would
// end up in the page or the database as something the learner never typed.
bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c != u'\t' && c.category() == QChar::Other_Control; });
}

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes); // decode() converts only when it becomes a QString
    return !utf8.hasError();
}
} // namespace

QString RequestTarget::value(const QString &key) const
{
    for (const auto &[name, value] : query)
        if (name == key)
            return value;
    return {};
}

std::optional<RequestTarget> RequestTarget::parse(QByteArrayView raw)
{
    // Every part as bytes first: the text encoding is decided for the request as a whole.
    const qsizetype mark = raw.indexOf('?');
    const std::optional<QByteArray> path = percentDecoded(mark < 0 ? raw : raw.first(mark), false);
    if (!path)
        return std::nullopt;
    QList<QByteArray> parts{*path};
    QByteArrayView rest = mark < 0 ? QByteArrayView() : raw.sliced(mark + 1);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('&');
        const QByteArrayView pair = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        const std::optional<QByteArray> name = percentDecoded(equals < 0 ? pair : pair.first(equals), true);
        const std::optional<QByteArray> value =
            percentDecoded(equals < 0 ? QByteArrayView() : pair.sliced(equals + 1), true);
        if (!name || !value)
            return std::nullopt;
        parts << *name << *value;
    }

    // An older client sends all its values in GB18030; a short GB18030 value can
    // happen to be valid UTF-8 too, so one value that is not UTF-8 decides for all.
    const bool utf8 = std::all_of(parts.cbegin(), parts.cend(), isUtf8);
    QStringList texts;
    for (const QByteArray &part : std::as_const(parts)) {
        // Stateless: a sequence cut short at the end of a value is an error, not text
        // that would quietly go missing.
        QStringDecoder decoder = utf8 ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
                                      : QStringDecoder("GB18030", QStringDecoder::Flag::Stateless);
        texts.append(decoder.decode(part));
        if (!decoder.isValid() || decoder.hasError() || holdsControlCharacter(texts.constLast()))
            return std::nullopt;
    }

    RequestTarget target;
    target.path = texts[0];
    for (qsizetype i = 1; i + 1 < texts.size(); i += 2)
        target.query.append({texts[i], texts[i + 1]});
    return target;
}
