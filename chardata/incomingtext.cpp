/*
 * A read-only scan finds the first lone surrogate, and only then does a second pass start there
 * and replace in place.
 */
#include "incomingtext.h"

QString replaceLoneSurrogates(QString text)
{
    const qsizetype n = text.size();
    const QChar *chars = text.constData();
    qsizetype i = 0;
    while (i < n) {
        if (chars[i].isHighSurrogate() && i + 1 < n && chars[i + 1].isLowSurrogate()) {
            i += 2;
            continue;
        }
        if (chars[i].isSurrogate())
            break;
        ++i;
    }
    if (i == n)
        return text; // the usual case: nothing to change, no copy
    for (; i < n; ++i) {
        // A valid pair is skipped whole, so its low half is not mistaken for a lone one.
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = ReplacementCharacter;
    }
    return text;
}
