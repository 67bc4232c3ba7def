#include "gbk.h"

#include "incomingtext.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
bool inRange(uchar b, uchar low, uchar high)
{
    return b >= low && b <= high;
}

// Where the bytes end in the start of a multi-byte sequence that is cut off, or
// bytes.size() when they do not. GB18030 sequences are one byte, a lead 81-FE with
// a trail 40-7E or 80-FE, or 81-FE 30-39 81-FE 30-39. A broken sequence is passed
// over one byte at a time, as the decoder does.
qsizetype cutOffTail(const QByteArray &bytes)
{
    const qsizetype n = bytes.size();
    const auto at = [&bytes](qsizetype i) { return uchar(bytes[i]); };
    qsizetype i = 0;
    while (i < n) {
        if (!inRange(at(i), 0x81, 0xFE)) {
            ++i;
            continue;
        }
        if (i + 1 == n)
            return i;
        if (inRange(at(i + 1), 0x30, 0x39)) {
            if (i + 2 == n)
                return i;
            if (!inRange(at(i + 2), 0x81, 0xFE)) {
                ++i;
                continue;
            }
            if (i + 3 == n)
                return i;
            i += inRange(at(i + 3), 0x30, 0x39) ? 4 : 1;
            continue;
        }
        i += inRange(at(i + 1), 0x40, 0x7E) || inRange(at(i + 1), 0x80, 0xFE) ? 2 : 1;
    }
    return n;
}
} // namespace

QString decodeGbk(const QByteArray &bytes)
{
    // The decoder keeps a cut-off final sequence back, waiting for more bytes that
    // never come; it is shown as U+FFFD instead, so the next save cannot lose it
    // unseen.
    const qsizetype complete = cutOffTail(bytes);
    QStringDecoder decoder("GB18030");
    QString text = decoder.decode(QByteArrayView(bytes).first(complete));
    if (complete < bytes.size())
        text += ReplacementCharacter;
    return text;
}

QByteArray encodeGbk(const QString &text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(replaceLoneSurrogates(text));
}
