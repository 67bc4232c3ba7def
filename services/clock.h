#pragma once

#include <QDateTime>

// The present moment: the system's in the program, set by the test in tests, so
// what falls due tomorrow or came a month ago can be checked today.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
