#include "numbers.h"

#include <cfloat>
#include <cmath>
#include <limits>

double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    bool wholePartNonZero = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) {
        wholePartNonZero = wholePartNonZero || text[i] != u'0';
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    bool ok = false;
    const double value = QStringView(text).mid(start, i - start).toDouble(&ok);
    if (ok)
        return value;
    // Out of the double range: a whole part too long to hold is the largest number
    // of its sign, a fraction too small to hold is zero.
    const double sign = text[start] == u'-' ? -1.0 : 1.0;
    return wholePartNonZero ? sign * DBL_MAX : 0.0;
}

long long roundHalfEven(double value)
{
    using Limits = std::numeric_limits<long long>;
    if (std::isnan(value))
        return 0;
    // nearbyint follows the default rounding mode, round-to-nearest-even.
    const double rounded = std::nearbyint(value);
    // -2^63 is exact as a double; 2^63 is the first value past the top.
    if (rounded >= -static_cast<double>(Limits::min()))
        return Limits::max();
    if (rounded <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<long long>(rounded);
}
