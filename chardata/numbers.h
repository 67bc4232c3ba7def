#pragma once

#include <QString>

// Numbers typed into text fields are read as the value of their leading number:
// "12abc" is 12, " 3.5" is 3.5, "" and "abc" are 0. A number past the double range
// is clamped to the largest double of its sign.
double leadingNumber(const QString &text);

// Rounds to the nearest integer, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Values past the long long range, infinities included, give its nearest end; NaN
// gives 0.
long long roundHalfEven(double value);
