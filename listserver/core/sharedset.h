#pragma once

#include <QString>

// One textbook set as the shared-list server keeps it: the five values a client
// uploads and the id the server gave it, which also orders the sets by upload.
struct SharedSet
{
    qint64 id = 0;
    QString chubanshe;
    QString nianji;
    QString mingzi;
    QString zi;
    QString ci;

    friend bool operator==(const SharedSet &, const SharedSet &) = default;
};
