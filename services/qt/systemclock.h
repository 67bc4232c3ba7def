/*
 * Answers now() with the local date and time, read afresh on each call.
 */
#pragma once

#include "clock.h"

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
