#pragma once

#include <QString>

// Numbers typed into text fields are read as the value of their leading number:
// "12abc" is 12, " 3.5" is 3.5, "" and "abc" are 0.
double leadingNumber(const QString &text);

// Rounds to the nearest integer, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long roundHalfEven(double value);
